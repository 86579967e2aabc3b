/*
 * Checks how event records are filled, validated and written as JSON, and what client_init says
 * about the device. Some tests work on a record directly and compare its text and the log; others
 * start the client, queue a record and read back what the service received. Settings of the device
 * profile are followed by a restart before the client starts, and the helper returns the latest
 * client_init, since the service keeps what earlier launches sent.
 */
#include "analytics/group/GroupTest.h"
#include "analytics/group/records/ClientInit.h"
#include "analytics/group/records/Records.h"
#include "analytics/group/records/WendrixDefaults.h"

namespace {

using namespace Farrowby::WendrixEvents;
using testing::ElementsAre;
using testing::HasSubstr;

class GroupRecords : public GroupTest {
protected:
    Json SendClientInit() {
        StartClient();
        ClientInit::Create()->Queue();
        // A few frames are enough, with no tick: client_init does not wait for the sending
        // interval.
        RunFrames(3);
        return Json::parse(Received("client_init").at(Received("client_init").size() - 1));
    }
};

TEST_F(GroupRecords, WritesOnlyWhatIsSetInTheRecordsOrder) {
    Interstitial record;
    // Serialize gives the members without the braces around them, so a record with nothing set
    // gives no text at all.
    EXPECT_EQ(record.Serialize(), "");
    record.Value.Set(1234);
    record.Type.Set("bannér");
    // An empty Network is left out without an error. Value was set before Type, yet Type is
    // written first: the record's order counts, not that of the calls.
    record.Network.Set("");
    EXPECT_EQ(record.Serialize(), R"("type":"bann\u00e9r","value":1234)");
    EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());

    // Setting a field twice keeps the later value and logs a warning.
    record.Value.Set(0.5);
    EXPECT_EQ(record.Value.Value(), 0.5);
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("Wendrix: Field 'Value' was already set, overwriting"));
}

TEST_F(GroupRecords, AFailedCheckIsLoggedAndTheEventStillGoes) {
    StartClient();
    Interstitial interstitial;
    // Type is required, so an empty text is refused with an error and the field stays unset.
    // Queueing then warns that it is missing, but the event still goes, as "{}".
    interstitial.Type.Set("");
    // At 0 the record is not queued and at 100 it is, so exactly one interstitial arrives.
    EXPECT_FALSE(interstitial.MaybeQueue(0));
    EXPECT_TRUE(interstitial.MaybeQueue(100));
    Init init;
    // Nine digits and an emoji, which takes two UTF-16 units, make 11 where 10 are allowed. The
    // value is still sent whole; the check leads to a warning and does not shorten it.
    init.Country.Set("123456789😀");  // eleven units
    init.Queue();
    Tick();
    EXPECT_THAT(Received("interstitial"), ElementsAre("{}"));
    EXPECT_THAT(Received("init"), ElementsAre(R"({"country":"123456789😀","platform":"android"})"));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("Field 'Type' is required, it cannot be set as empty")));
    EXPECT_THAT(Logged(LogLevel::Warning),
                testing::IsSupersetOf({"Wendrix: Field 'Type' is required but wasn't set",
                                       "Wendrix: Field 'Country' is too big, maximum size is 10"}));
}

TEST_F(GroupRecords, ClientInitDescribesThePhone) {
    Profile.Screen.Height = 2340;
    Restart();
    Json sent = SendClientInit();
    // The pattern is a GUID in disguise: after the first 8 digits come four groups of a dash and 4
    // digits, and the closing 8 complete the last group to 12.
    EXPECT_THAT(sent["device_id"].get<std::string>(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){4}[0-9a-f]{8}"));
    // The id is checked by its form alone and taken out, so that the rest can be compared as one
    // exact text.
    sent.erase("device_id");
    EXPECT_EQ(sent.dump(),
              R"({"advertising_tracking_enabled":true,"bundle_id":"com.example.euchre","client_game_version":"1.0.0",)"
              R"("client_module_version":"6.5.0.0-native","device_architecture":"ARM64","device_display_height":2340,)"
              R"("device_display_width":1080,"device_language":"en","device_name":"Desktop Phone","device_nr_cores":8,)"
              R"("device_ram":4096,"os_version":"Android OS / API-34","platform":"android","timezone":"GMT+00:00",)"
              R"("vendor_id":"com.example.euchre"})");
}

// Two ways to have no advertising id: an Android service that throws, and an iPhone. Both still
// send client_init, with tracking reported as off.
TEST_F(GroupRecords, ClientInitGoesWithTheZeroIdWhenThereIsNone) {
    const auto expectZeroId = [this] {
        Restart();
        const Json sent = SendClientInit();
        EXPECT_EQ(sent["advertising_tracking_enabled"], false);
        EXPECT_EQ(sent["device_id"], "00000000-0000-0000-0000-000000000000");
    };
    Profile.Services["Autofill"] = {{"Exception", "The service is not there"}};
    expectZeroId();
    Profile.Platform = RuntimePlatform::IPhone;
    expectZeroId();
    EXPECT_EQ(Received("client_init").size(), 2u);
}

// Unlike a service that throws, a missing Java class stops the record altogether: nothing is sent,
// and one error tells of it.
TEST_F(GroupRecords, ClientInitIsNotSentWhenAndroidCannotBeAsked) {
    Device().Java.RemoveClass("com.farrowby.wendrix.Autofill");
    StartClient();
    ClientInit::Create()->Queue();
    Tick(3);
    EXPECT_THAT(Service->Bodies(), testing::IsEmpty());
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("advertising data")));
}

TEST_F(GroupRecords, ZonesLanguagesAndLevelsTakeTheServicesForms) {
    EXPECT_EQ(WendrixDefaults::Timezone(TimeSpan::FromHours(5.5)), "GMT+05:30");
    // The sign applies to the whole offset: -3.5 hours is "-03:30", with no second sign at the
    // minutes.
    EXPECT_EQ(WendrixDefaults::Timezone(TimeSpan::FromHours(-3.5)), "GMT-03:30");
    EXPECT_EQ(ToLevelIndex(7.9f), 7);
    // Converting infinity to int is undefined in C++, so ToLevelIndex has to settle on a result
    // itself; this fixes it as the smallest int. Ordinary values lose their fraction, as 7.9
    // becomes 7.
    EXPECT_EQ(ToLevelIndex(std::numeric_limits<float>::infinity()), std::numeric_limits<int>::min());
    for (const auto& [language, code] : {std::pair("de", "de"), {"hi", "--"}, {"sw", "??"}}) {
        Profile.Language = language;
        Restart();
        EXPECT_EQ(WendrixDefaults::DeviceLanguage(), code);
    }
}

}  // namespace
