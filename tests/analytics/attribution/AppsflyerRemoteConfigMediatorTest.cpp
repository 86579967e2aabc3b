/*
 * Follows attribution data from the raw JSON of the callback to the user property "ua_cat". The
 * receiver turns the JSON into a message on the bus, the conversion data extracts a category from
 * its campaign, and the mediator sends that category once per installation. A launch waits for the
 * category for a limited time. Marks in the preferences carry the state from one launch to the
 * next, so the tests look at what is on disk as well as at what is sent.
 */
#include "analytics/attribution/AppsFlyerCallbackReceiver.h"
#include "analytics/attribution/AppsflyerRemoteConfigMediator.h"
#include "engine/storage/PreferenceFile.h"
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

// ElementsAre also fixes the count: a second property, even an equal one, fails the match.
auto IsOnlyCategory(const char* category) {
    return ElementsAre(AllOf(Field(&UserProperty::Name, "ua_cat"), Field(&UserProperty::Value, category)));
}

class AppsflyerRemoteConfigMediatorTest : public ServiceTest {
protected:
    Task<> Launch() { return Create<AppsflyerRemoteConfigMediator>(Att, Bus()).AwaitOrTimeout({}); }
    void Receive(const char* campaign) { Bus().Send(AppsFlyerDataReceivedEvent({.campaign = campaign})); }

    TessoraCore::Att::PlaceholderAtt Att;
};

// The category ends before a character such as the dot, so "euchre-UACAT7.US" gives 7.
// "UACAT-UACAT7" gives DEFAULT because nothing usable follows its first marker, and the later 7 is
// not taken instead. The status is compared with its case: "organic" does not give ORGANIC.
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
    // Numbers and booleans arrive as their text, such as 0.25 as "0.25", while the array, the
    // object and the null leave their members empty without spoiling the others.
    receiver.onConversionDataSuccess(R"({"is_first_launch": "true", "af_status": "Non-organic",
        "media_source": "network", "campaign": ["a"], "cost_cents_USD": 0, "af_cpi": 0.25, "iscache": false,
        "adset": {"id": 3}, "agency": null})");
    ASSERT_THAT(received, SizeIs(1));
    using Conversion = AppsFlyerConversionData;
    const Conversion& data = received[0].ConversionData;
    // Pointers to members let one loop compare fields that share a type but have no common index.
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
    // Comes before the first category has been sent, and must neither replace it nor follow it.
    Receive("UACAT13");
    RunFrames(3);  // once its mark is on disk
    EXPECT_TRUE(wait.IsDone());
    EXPECT_THAT(first, IsOnlyCategory("12"));

    Restart();
    const auto& second = Record<UserProperty>();
    // The mark from the first launch is still stored, so there is nothing to wait for and a new
    // category is ignored.
    EXPECT_TRUE(Launch().IsDone());
    Receive("UACAT14");
    RunFrames(2);
    EXPECT_THAT(second, IsEmpty());
}

TEST_F(AppsflyerRemoteConfigMediatorTest, TheWaitEndsAfterItsTimeOnTheClockIsToldOnceAndALateCategoryIsStillSent) {
    const auto& properties = Record<UserProperty>();
    const Task<> wait = Launch();
    // Stops a tenth of a second short of the limit; the next step of 0.2 s crosses it, which pins
    // the timeout from both sides.
    RunFor(AppsflyerRemoteConfigMediator::Timeout.TotalSeconds() - 0.1);
    EXPECT_FALSE(wait.IsDone());
    RunFor(0.2);
    EXPECT_TRUE(wait.IsDone());
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("The attribution data did not answer within 7 s; going on "
                                                       "without it."));

    Receive("UACAT5");
    RunFrames(2);
    EXPECT_THAT(properties, IsOnlyCategory("5"));
}

TEST_F(AppsflyerRemoteConfigMediatorTest, ACategoryLeftByAnEarlierLaunchIsSentOnceItsMarkIsOnDisk) {
    PreferenceStore::SetString("appsflyer-rc-campaign", "9");
    std::vector<PreferenceFile::Entries> onDiskAtTheSend;
    // The file is read at the very moment of the send. A look after the launch could not tell
    // whether the mark was written before the property went out or after it.
    Bus().Listen(
        [&](const UserProperty&) { onDiskAtTheSend.push_back(PreferenceFile(Options.App.PreferencesPath).Read()); });
    const Task<> wait = Launch();
    RunFrames(2);
    EXPECT_TRUE(wait.IsDone());
    ASSERT_THAT(onDiskAtTheSend, SizeIs(1));
    EXPECT_TRUE(onDiskAtTheSend[0].contains("appsflyer-rc-setup"));
    // The stored category must be gone by then too, or a run that ended right after the send would
    // leave it for the next launch.
    EXPECT_FALSE(onDiskAtTheSend[0].contains("appsflyer-rc-campaign"));
}

TEST_F(AppsflyerRemoteConfigMediatorTest, ARunThatCannotKeepTheMarkSendsNoCategoryAndWaitsNoLonger) {
    const auto& properties = Record<UserProperty>();
    const Task<> wait = Launch();
    // Sealed only after the launch has begun, so the category arrives in a run that can no longer
    // write its mark. Sending it anyway could repeat it in a later launch, so it is dropped, but
    // the wait must still end.
    PreferenceStore::Seal();  // as when the stored records have been given up on
    Receive("UACAT12");
    RunFrames(2);
    EXPECT_TRUE(wait.IsDone());
    EXPECT_THAT(properties, IsEmpty());
}

}  // namespace
