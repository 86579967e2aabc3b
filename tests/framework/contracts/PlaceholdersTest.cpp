#include "base/json/Serialization.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/contracts/ads/PlaceholderAds.h"
#include "framework/contracts/ads/PlaceholderBannerHeightProvider.h"
#include "framework/contracts/consent/PlaceholderConsent.h"
#include "framework/contracts/customevents/Data.h"
#include "support/ServiceTest.h"

namespace {

using namespace TessoraCore;
using namespace TessoraCore::Ads;
using Placeholders = ServiceTest;
using ActivityRecord = EngineTest;

TEST_F(Placeholders, AdsAnswerEveryRequestInsideTheCall) {
    PlaceholderAds ads;
    // Result is read straight away, so the task has to be finished when the call returns.
    EXPECT_EQ(ads.ShowInterstitialAsync(Types::InterstitialShowEvent::NewGame).Result(), InterstitialAdState::NotShown);
    EXPECT_EQ(ads.ShowInterstitialAsync("custom").Result(), InterstitialAdState::NotShown);
    EXPECT_EQ(ads.ShowRewardedAsync().Result(), RewardedAdState::NotShown);
    EXPECT_NO_THROW(ads.ShowInterstitial(1.0f, nullptr));
}

TEST_F(Placeholders, LateSubscribersLearnOfTheEmptyFooterAndOfConsent) {
    Create<PlaceholderBannerHeightProvider>(Bus());
    // The height is sent while its provider is created, but consent is announced by PostInit.
    Create<Consent::PlaceholderConsent>(Bus()).PostInit();
    EXPECT_EQ(Bus().TryGetLastMessage<Mediator::FooterHeightChanged>().value().NewHeight, 0);
    EXPECT_TRUE(Bus().TryGetLastMessage<Consent::ConsentAcceptedEvent>().value().AcceptTargetedAds);
}

TEST_F(ActivityRecord, AFreshOneHasItsStoredForm) {
    // Field order and the seven decimals of a second are part of the stored form. Both dates come
    // from the test's clock.
    EXPECT_EQ(SerializeJson(CustomEventsLib::Data()),
              R"({"WaitingToBeSentEvents":[],"TriggeredConditions":[],"Events":{"DailySession":1},)"
              R"("InstalationDate":"2026-03-10T12:00:00.0000000Z",)"
              R"("DailySessionTimeStamp":"2026-03-10T12:00:00.0000000Z"})");
}

}  // namespace
