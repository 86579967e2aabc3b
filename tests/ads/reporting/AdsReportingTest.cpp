/*
 * Checks which analytics events and crash keys the ad messages on the bus turn into, and how this
 * depends on the chosen mediation. StartUnder builds a new run for one mediation type, then a test
 * sends ad messages and compares the resulting lines as text. Because a run is bound to its type,
 * a test that compares two types calls StartUnder twice.
 */
#include "ads/reporting/AdsAnalytics.h"
#include "ads/reporting/AdsCrashlyticsKeysHandler.h"
#include "framework/contracts/ads/AdsAnalyticsGameData.h"
#include "framework/contracts/consent/PlaceholderConsent.h"
#include "support/AnalyticsText.h"
#include "support/ServiceTest.h"

namespace Tessora::Modules::Advertisement {
namespace {

using namespace TessoraCore::Ads;
using enum TessoraCore::Ads::Types::AdsMediationType;
using enum TessoraCore::Ads::Types::AdType;
using TessoraCore::Analytics::AnalyticsEvent;
using TessoraCore::Firebase::Crashlytics::CustomKey;
using testing::ElementsAre;

class AdsReportingTest : public PhoneServiceTest {
protected:
    // The type is configured before the manager is created and PostInit is run on it before the
    // two listeners receive it, so that they find the mediation already chosen.
    void StartUnder(TessoraCore::Ads::Types::AdsMediationType type) {
        Restart();
        Configure<Configurations::AdsConfiguration>().DefaultMediation = type;
        auto& consent = Create<TessoraCore::Consent::PlaceholderConsent>(Bus());
        auto& mediation = Create<Mediation::MediationManager>(Bus(), Configurations(), consent, Remote());
        mediation.PostInit();
        Create<AdsAnalytics>(Bus(), mediation);
        Create<Events::AdsCrashlyticsKeysHandler>(Bus(), mediation);
    }
};

// Under Max the payment gives two events, revenue first: 1,234,567 micros become a value of
// 1.234567 in the payment's own currency. Under Admob the impression stands alone. No game data is
// registered here, so screen and mode are both "Default".
TEST_F(AdsReportingTest, RevenueComesBeforeTheImpressionExceptUnderAdmob) {
    const auto pay = [this] {
        auto& events = Record<AnalyticsEvent>();
        Bus().Send(AdPaid(Mrec, 1'234'567, "com.example.Alpha", "unit", "EUR"));
        return TakeLines(events);
    };
    const auto* impression = "Firebase tk_ads [ads] type=medium_rect event=impression screen=Default mode=Default";
    StartUnder(Max);
    EXPECT_THAT(pay(), ElementsAre("Firebase ad_impression ad_platform=Applovin ad_source=com.example.Alpha "
                                   "ad_unit_name=unit ad_format=medium_rect value=1.234567 currency=EUR",
                                   impression));
    StartUnder(Admob);
    EXPECT_THAT(pay(), ElementsAre(impression));
}

// The game data comes from a response registered on the bus, with the mode given first and the
// screen second. Rewarded ads go to a category of their own, "ads_rewarded", and a footer is
// reported as a banner.
TEST_F(AdsReportingTest, EachEventSaysWhereThePlayerIs) {
    StartUnder(Max);
    auto& events = Record<AnalyticsEvent>();
    Bus().RegisterResponse<AdsAnalyticsGameData>([] { return AdsAnalyticsGameData("classic", "table"); });
    Bus().Send(AdOpened{Interstitial});
    Bus().Send(AdClicked{Footer});
    Bus().Send(AdClosed{Rewarded});
    EXPECT_THAT(
        TakeLines(events),
        ElementsAre("Firebase tk_ads [ads] type=interstitial event=show screen=table mode=classic",
                    "Firebase tk_ads [ads] type=banner event=click screen=table mode=classic",
                    "Firebase tk_ads [ads_rewarded] type=rewarded_video event=close screen=table mode=classic"));
}

// The network is shortened to the last part of its class name, so "com.example.Alpha" becomes
// "Alpha". Under PBMax the same message sets no key at all.
TEST_F(AdsReportingTest, ALoadSetsTheCrashKeysOnlyUnderAPlainMediation) {
    const auto load = [this] {
        const auto& keys = Record<CustomKey>();
        Bus().Send(AdLoaded{Interstitial, "com.example.Alpha", "creative-7"});
        std::string text;
        for (const CustomKey& key : keys) text += Format("{0}={1};", key.Key, key.Value);
        return text;
    };
    StartUnder(Max);
    EXPECT_EQ(load(), "ts-last-interstitial=Alpha;last_loaded_creative_interstitial=creative-7;");
    StartUnder(PBMax);
    EXPECT_EQ(load(), "");
}

}  // namespace
}  // namespace Tessora::Modules::Advertisement
