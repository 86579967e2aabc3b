/*
 * Drives the test-device check through combinations of device, build kind and settings, and
 * compares its answer with the messages that go out on the bus. Each combination is set up before
 * a restart, and the device is created after it.
 */
#include "core/diagnostics/TestDevice.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/bus/messages/SharedMessages.h"
#include "support/ServiceTest.h"

using namespace TessoraCore;
using namespace TessoraCore::DebugSystem;

using TestDeviceGate = PhoneServiceTest;

TEST_F(TestDeviceGate, TheTestAppOrADebugBuildMakesATestDevice) {
    const struct {
        const char* Device;
        bool IsDebugBuild;
        const char* TestApp;
        std::string Expected;
    } cases[] = {
        {"phone", false, "", "False"},
        {"phone", true, "", "True"},
        {"tester", false, "", "True"},
        {"tester", false, "com.example.other", "False"},
    };
    for (const auto& c : cases) {
        UseDevice(c.Device);
        Profile.IsDebugBuild = c.IsDebugBuild;
        WriteSettings({{"test_app_id", c.TestApp}});
        Restart();
        // Recording has to start before the device is created, as the first messages are sent by
        // its creation or by the IsEnabled call.
        const auto& keys = Record<Firebase::Crashlytics::CustomKey>();
        const auto& properties = Record<Analytics::UserProperty>();

        EXPECT_EQ(Create<TestDevice>(Bus()).IsEnabled(), c.Expected == "True");
        EXPECT_EQ(keys.at(0).Key + "=" + keys.at(0).Value, "ts-debug=" + c.Expected);
        EXPECT_EQ(properties.at(0).Name + "=" + properties.at(0).Value, "debug_device=" + c.Expected);
    }
}

TEST_F(TestDeviceGate, AFailedQueryIsReportedAndAskedAgainAndTheMenuCanStillBeAskedFor) {
    Profile.IsDebugBuild = true;
    Restart();
    Device().Java.RemoveClass("com.trelvok.tscore.deviceapps.NativePackageManager");
    const auto& errors = Record<Mediator::LogException>();
    const auto& requests = Record<DebugMenuOpenEvent>();

    auto& device = Create<TestDevice>(Bus());
    // A debug build would give true, but with the Java class gone the query fails and the answer
    // is false.
    EXPECT_FALSE(device.IsEnabled());
    EXPECT_EQ(errors.size(), 3u);

    // Open and Close post their requests even though the device is not enabled.
    device.Open();
    device.Close();
    EXPECT_THAT(requests, testing::ElementsAre(testing::FieldsAre(true), testing::FieldsAre(false)));
}
