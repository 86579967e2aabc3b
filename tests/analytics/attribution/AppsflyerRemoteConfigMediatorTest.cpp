#include "analytics/attribution/AppsFlyerCallbackReceiver.h"
#include "analytics/attribution/AppsflyerRemoteConfigMediator.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/contracts/tracking/PlaceholderAtt.h"
#include "support/ServiceTest.h"

namespace {

using namespace Tessora::Modules::AppsFlyer;
using Tessora::Modules::ApssflyerRemoteConfigMediator::AppsflyerRemoteConfigMediator;
using TessoraCore::Analytics::UserProperty;
using TessoraCore::AppsFlyer::AttributionEvent;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

auto IsOnlyCategory(const char* category) {
    return ElementsAre(AllOf(Field(&UserProperty::Name, "ua_cat"), Field(&UserProperty::Value, category)));
}

class AppsflyerRemoteConfigMediatorTest : public ServiceTest {
protected:
    Task<> Launch() { return Create<AppsflyerRemoteConfigMediator>(Att, Bus()).AwaitOrTimeout({}); }
    void Receive(const char* campaign) { Bus().Send(AppsFlyerDataReceivedEvent({.campaign = campaign})); }

    TessoraCore::Att::PlaceholderAtt Att;
};

TEST(AppsFlyerConversionData, TheCategoryIsWhatFollowsTheFirstMarker) {
    const struct {
        const char* status;
        const char* campaign;
        const char* category;
    } cases[] = {
        {"Organic", "UACAT7", "ORGANIC"},
        {"Non-organic", "euchre-UACAT7.US", "7"},
        {"Non-organic", "xUACAT1  UACAT1UACAT2", "12"},
        {"Non-organic", "UACAT-UACAT7", "DEFAULT"},
        {"Non-organic", "euchre_UACAT7-", "DEFAULT"},
        {"organic", "", "DEFAULT"},
    };
    for (const auto& c : cases) {
        const AppsFlyerConversionData data{.campaign = c.campaign, .af_status = c.status};
        EXPECT_EQ(data.ExtractedCampaign(), c.category) << c.campaign;
    }
}

using AppsFlyerCallbackReceiverTest = ServiceTest;

TEST_F(AppsFlyerCallbackReceiverTest, AMemberOfAnotherTypeIsReadAsItsTextOrLeftOut) {
    const auto& received = Record<AppsFlyerDataReceivedEvent>();
    const auto& attributions = Record<AttributionEvent>();
    auto& receiver = SceneObject::Create("receiver").Add<AppsFlyerCallbackReceiver>(Bus());
    receiver.onConversionDataSuccess(R"({"is_first_launch": "true", "af_status": "Non-organic",
        "media_source": "network", "campaign": ["a"], "cost_cents_USD": 0, "af_cpi": 0.25, "iscache": false,
        "adset": {"id": 3}, "agency": null})");
    ASSERT_THAT(received, SizeIs(1));
    using Conversion = AppsFlyerConversionData;
    const Conversion& data = received[0].ConversionData;
    const std::pair<std::string Conversion::*, const char*> members[] = {
        {&Conversion::media_source, "network"},
        {&Conversion::campaign, ""},
        {&Conversion::cost_cents_USD, "0"},
        {&Conversion::af_cpi, "0.25"},
        {&Conversion::iscache, "false"},
        {&Conversion::adset, ""},
        {&Conversion::agency, ""},
    };
    for (const auto& [member, text] : members) EXPECT_EQ(data.*member, text) << text;
    EXPECT_THAT(attributions, ElementsAre(Field(&AttributionEvent::SourceId, "network")));
}

TEST_F(AppsflyerRemoteConfigMediatorTest, TheCategoryEndsTheWaitAndIsSentOnceAnInstallation) {
    const auto& first = Record<UserProperty>();
    const Task<> wait = Launch();
    RunFor(1);
    Receive("UACAT12");
    Receive("UACAT13");
    RunFrames(2);
    EXPECT_TRUE(wait.IsDone());
    EXPECT_THAT(first, IsOnlyCategory("12"));

    Restart();
    const auto& second = Record<UserProperty>();
    EXPECT_TRUE(Launch().IsDone());
    Receive("UACAT14");
    EXPECT_THAT(second, IsEmpty());
}

TEST_F(AppsflyerRemoteConfigMediatorTest, TheWaitEndsAfter700RoundsAndALateCategoryIsStillSent) {
    const auto& properties = Record<UserProperty>();
    const Task<> wait = Launch();
    RunFrames(699);
    EXPECT_FALSE(wait.IsDone());
    RunFrames(2);
    EXPECT_TRUE(wait.IsDone());

    Receive("UACAT5");
    EXPECT_THAT(properties, IsOnlyCategory("5"));
}

TEST_F(AppsflyerRemoteConfigMediatorTest, ACategoryLeftByAnEarlierLaunchIsSentAtOnce) {
    PreferenceStore::SetString("appsflyer-rc-campaign", "9");
    const auto& properties = Record<UserProperty>();
    EXPECT_TRUE(Launch().IsDone());
    EXPECT_THAT(properties, IsOnlyCategory("9"));
    EXPECT_FALSE(PreferenceStore::HasKey("appsflyer-rc-campaign"));
    EXPECT_TRUE(PreferenceStore::HasKey("appsflyer-rc-setup"));
}

}  // namespace
