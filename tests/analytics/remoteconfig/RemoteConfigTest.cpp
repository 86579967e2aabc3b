/*
 * Runs RemoteConfig against a simulated phone, from its defaults through fetching and activating
 * to the values it hands out. A test serves a JSON file as the server's answer, launches a fresh
 * object, waits for IsModuleReady and then for PostInit, and looks at status, values, log and
 * journal. Launches within a test share the device's files and clock, which is how values and the
 * fetch interval carry over from one to the next. Failures and silence are scripted through the
 * service profile before the object is created.
 */
#include <filesystem>
#include <string_view>
#include <tuple>

#include "analytics/remoteconfig/RemoteConfig.h"
#include "analytics/remoteconfig/RemoteConfigDefaultsJson.h"
#include "base/Files.h"
#include "base/json/Serialization.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Clock.h"
#include "framework/contracts/deleteaccount/LocalDataWiped.h"
#include "framework/contracts/firebase/PlaceholderFirebaseCore.h"
#include "platform/Platform.h"
#include "support/ServiceTest.h"

namespace {

using namespace Tessora::Modules::Firebase::RemoteConfig_;
using TessoraCore::Firebase::RemoteConfig::Status;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::SizeIs;

// Stands in for the debug menu, whose IsEnabled is what marks a test device. With the flag set, a
// fetch asks for zero hours of cache.
struct FakeTestDevice : TessoraCore::DebugSystem::IDebugMenuController {
    void Open() override {}
    void Close() override {}
    bool IsEnabled() const override { return IsTestDevice; }

    bool IsTestDevice = false;
};

// Holds the menu and core that each RemoteConfig is created with, and the steps the tests share.
// Raised counts the calls of the fetched event, which must come once per fetch whether the fetch
// worked or not.
class RemoteConfigTest : public PhoneServiceTest {
protected:
    // Starts anew and brings a fresh object to the state before its first fetch. The status must
    // be DefaultsSet even when the service failed to take the defaults. The tests use a returned
    // reference only until their next launch.
    RemoteConfig& Launch() {
        Restart();
        Configure<TessoraCore::Firebase::RemoteConfigConfiguration>().defaults = {{"greeting", "hello"}, {"n", "3"}};
        auto& config = Create<RemoteConfig>(Configurations(), Menu, Core);
        EXPECT_FALSE(config.IsReady());
        Finish(config.IsModuleReady({}));
        EXPECT_EQ(config.Status(), Status::DefaultsSet);
        return config;
    }

    /// Returns the hours of cache that it asked with.
    double Fetch(RemoteConfig& config) {
        // Each call adds one more listener to the object, so the tests call this once per launch
        // to keep the expected count at 1.
        Raised = 0;
        config.OnConfigFetched().Add([this] { ++Raised; });
        Finish(config.PostInit({}));
        EXPECT_EQ(Raised, 1);
        return Journalled("remote_config", "fetch").back()["cache_hours"].get<double>();
    }

    // Success is demanded of the task, not of the work behind it: a failed fetch must still end
    // its step normally and show only in the config's status.
    void Finish(const Task<>& step) {
        EXPECT_TRUE(RunUntil([&step] { return step.IsDone(); }));
        EXPECT_EQ(step.Status(), TaskStatus::Succeeded);
    }

    /// In half seconds, so that a test can tell which of its limits a step waited for.
    double SecondsUntilDone(const Task<>& step) {
        double seconds = 0;
        // The bound of 120 seconds ends the loop for a step that hangs, and the status check below
        // then fails. A step that is already done gives 0.
        for (; !step.IsDone() && seconds < 120; seconds += 0.5) RunFor(0.5);
        EXPECT_EQ(step.Status(), TaskStatus::Succeeded);
        return seconds;
    }

    void Serve(std::string_view json) { WriteFile(Device().Folder.DeviceFiles() / "remote-config.json", json); }
    // Moves only the clock and runs nothing, so that hours pass at once.
    static void PassHours(double hours) { Clock::SetNow(Clock::UtcNow() + TimeSpan::FromHours(hours)); }
    static std::filesystem::path OverrideFile() {
        return Application::Facts().PersistentDataPath / "cacheoverride.txt";
    }

    FakeTestDevice Menu;
    TessoraCore::Firebase::PlaceholderFirebaseCore Core;
    int Raised = 0;
};

TEST_F(RemoteConfigTest, FetchedValuesCoverTheDefaultsAndLastAcrossLaunches) {
    Serve(R"({"greeting": "howdy", "flag": true, "payload": {"a": [1, 2]}})");
    RemoteConfig& first = Launch();
    // Serving a value is not enough: before the fetch, the default still shows.
    EXPECT_EQ(first.GetString("greeting"), "hello");
    Fetch(first);
    EXPECT_EQ(first.Status(), Status::Fetched);

    // This launch does not fetch, so the values below come from what the first one left behind.
    // Keys lists the defaults first and then the fetched names that are new.
    const RemoteConfig& config = Launch();
    EXPECT_THAT(config.Keys(), ElementsAre("greeting", "n", "flag", "payload"));
    EXPECT_EQ(config.GetString("greeting"), "howdy");
    EXPECT_EQ(config.GetString("payload"), R"({"a":[1,2]})");
    EXPECT_TRUE(config.GetBoolean("flag"));
    EXPECT_EQ(config.GetLong("n"), 3);
    // The numbers are checked beside the names, so reordering the enumeration breaks this test. An
    // unknown key gives a StaticValue and does not throw.
    const std::tuple<std::string_view, std::string_view, int> sources[] = {
        {"greeting", "RemoteValue", 1}, {"n", "DefaultValue", 2}, {"unknown", "StaticValue", 0}};
    for (const auto& [key, name, number] : sources) {
        EXPECT_EQ(ToText(config[key].Source), name) << key;
        EXPECT_EQ(static_cast<int>(config[key].Source), number) << key;
    }
}

// With the interval of 8 hours, the launch at hour 5 still gets the old answer and the one at hour
// 10 gets the new one. The request at hour 5 must not restart the interval, or hour 10 would be
// only 5 hours into it.
TEST_F(RemoteConfigTest, TheServerIsNotAskedAgainWithinTheInterval) {
    Fetch(Launch());
    Serve(R"({"greeting": "howdy"})");
    for (const char* expected : {"hello", "howdy"}) {
        PassHours(5);
        RemoteConfig& config = Launch();
        Fetch(config);
        EXPECT_EQ(config.GetString("greeting"), expected);
    }
}

TEST_F(RemoteConfigTest, ThePayloadSetsTheIntervalOfTheNextLaunch) {
    const struct {
        const char* server;
        double nextHours;
    } steps[] = {
        {R"({"RemoteConfigRcData": {"ProductionConfigCacheHours": 24}})", 24},
        {"{}", 8},
        {R"({"RemoteConfigRcData": {"ProductionConfigCacheHours": -5}})", 0},
        {R"({"RemoteConfigRcData": {"ProductionConfigCacheHours": 2000000000}})", 8},
        {R"({"RemoteConfigRcData": "{damaged"})", 8},
    };
    // The hours expected of a fetch are those set by the answer before it: the first asks with 8
    // and receives 24, the second asks with 24 and receives an empty object, so the third is back
    // at 8. A negative number becomes 0, whereas a huge or unreadable one falls back to 8.
    double hours = 8;
    for (const auto& step : steps) {
        Serve(step.server);
        // 48 hours exceed the longest interval used here, so each fetch gets the new answer and
        // not the cached one.
        PassHours(48);
        EXPECT_EQ(Fetch(Launch()), hours) << step.server;
        hours = step.nextHours;
    }
    // Falling back to 8 leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(OverrideFile()));

    // Text that is not a number counts as no override. On a test device the readable "24" is
    // passed over as well, and the fetch asks with 0.
    WriteFile(OverrideFile(), "a day");
    EXPECT_EQ(Fetch(Launch()), 8);
    WriteFile(OverrideFile(), "24");
    Menu.IsTestDevice = true;
    EXPECT_EQ(Fetch(Launch()), 0);
}

// None of the served answers names an interval, so applying one would put the launch back to 8
// hours. That "24" is still in the file shows that a failed fetch or activation left it alone.
// Each case logs one exception.
TEST_F(RemoteConfigTest, AFailedStepKeepsTheDefaultsAndTheInterval) {
    const struct {
        const char* server;
        const char* behaviour;
        Status status;
    } cases[] = {
        {R"({"greeting": "howdy"})", R"({"Fetch": {"Kind": "Failure"}})", Status::FetchingError},
        {"[not an object", "{}", Status::FetchingError},
        {R"({"greeting": "howdy"})", R"({"Activation": {"Kind": "Failure"}})", Status::ActivationError},
    };
    WriteFile(OverrideFile(), "24");
    for (const auto& c : cases) {
        Serve(c.server);
        Profile.Services["RemoteConfig"] = ParseJson(c.behaviour);
        RemoteConfig& config = Launch();
        Fetch(config);
        EXPECT_EQ(config.Status(), c.status);
        EXPECT_EQ(config.GetString("greeting"), "hello");
        EXPECT_EQ(ReadFile(OverrideFile()), "24");
    }
    EXPECT_THAT(Logged(LogLevel::Exception), SizeIs(std::size(cases)));
}

TEST_F(RemoteConfigTest, ItBecomesReadyEvenWithoutItsDefaults) {
    Profile.Services["RemoteConfig"] = ParseJson(R"({"SetDefaults": {"Kind": "Failure"}})");
    EXPECT_TRUE(Launch().IsReady());
    EXPECT_THAT(Logged(LogLevel::Exception), SizeIs(1));
}

TEST_F(RemoteConfigTest, AStepThatNeverEndsHoldsTheStartOnlyForItsTime) {
    const struct {
        const char* behaviour;
        double readySeconds;
        double fetchSeconds;
        Status status;
    } cases[] = {
        {R"({"SetDefaults": {"Kind": "Silence"}})", 10, 0, Status::Fetched},
        {R"({"Fetch": {"Kind": "Silence"}})", 0, 60, Status::FetchingError},  // the fetch's own time-out
        {R"({"Activation": {"Kind": "Silence"}})", 0, 10, Status::ActivationError},
    };
    // Launch is not used here, because the time of each step has to be measured. A silent service
    // delays readiness by 10 s and a fetch by 60 s, and after that the start goes on.
    for (const auto& c : cases) {
        Profile.Services["RemoteConfig"] = ParseJson(c.behaviour);
        PassHours(48);
        Restart();
        Configure<TessoraCore::Firebase::RemoteConfigConfiguration>().defaults = {{"greeting", "hello"}};
        auto& config = Create<RemoteConfig>(Configurations(), Menu, Core);
        config.OnConfigFetched().Add([this] { ++Raised; });
        // Cleared before the steps run, so that each case counts its own event alone.
        Raised = 0;

        EXPECT_NEAR(SecondsUntilDone(config.IsModuleReady({})), c.readySeconds, 0.5) << c.behaviour;
        EXPECT_NEAR(SecondsUntilDone(config.PostInit({})), c.fetchSeconds, 0.5) << c.behaviour;
        EXPECT_EQ(config.Status(), c.status) << c.behaviour;
        EXPECT_EQ(Raised, 1) << c.behaviour;
        // Holds in the first case too, where the service never confirmed that it took the
        // defaults.
        EXPECT_EQ(config.GetString("greeting"), "hello") << c.behaviour;
    }
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("set its defaults, did not answer within 10 s"),
                                                       HasSubstr("fetch, did not answer within 60 s"),
                                                       HasSubstr("activate, did not answer within 10 s")));
}

/// Never ends a fetch, whatever time-out it says that it has.
struct SilentService final : Platform::IRemoteConfigService {
    explicit SilentService(TimeSpan fetchTimeout) : FetchTimeout(fetchTimeout) {}

    Task<> SetDefaultsAsync(OrderedMap<std::string, std::string>) override { co_return; }
    Task<> FetchAsync(TimeSpan) override {
        // The condition can't come true, so the task stays open until the caller gives up on it.
        co_await WaitUntil([] { return false; });
    }
    Task<bool> ActivateAsync() override { co_return true; }
    Platform::RemoteValue GetValue(std::string_view) const override { return {}; }
    std::vector<std::string> Keys() const override { return {}; }
    std::optional<Platform::FetchInfo> Info() const override { return std::nullopt; }
    Platform::FetchSettings Settings() const override { return {FetchTimeout, {}}; }

    TimeSpan FetchTimeout;
};

// A stated time-out of zero must not end the wait at once, nor may one of an hour prolong it: all
// three cases take FetchLimit, which the log gives as 60 s.
TEST_F(RemoteConfigTest, AFetchIsWaitedForItsOneLengthWhateverTheServiceSaysOfItsTimeOut) {
    for (const TimeSpan said : {TimeSpan::Zero(), TimeSpan::FromSeconds(30), TimeSpan::FromHours(1)}) {
        Restart();
        // Installed before Create, so that the service is in place when the object starts its
        // work.
        Platform::Install<Platform::IRemoteConfigService>(std::make_shared<SilentService>(said));
        Configure<TessoraCore::Firebase::RemoteConfigConfiguration>();
        auto& config = Create<RemoteConfig>(Configurations(), Menu, Core);
        Finish(config.IsModuleReady({}));
        EXPECT_NEAR(SecondsUntilDone(config.PostInit({})), RemoteConfig::FetchLimit.TotalSeconds(), 0.5)
            << said.TotalSeconds();
        EXPECT_EQ(config.Status(), Status::FetchingError);
    }
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("fetch, did not answer within 60 s"),
                                                       HasSubstr("fetch, did not answer within 60 s"),
                                                       HasSubstr("fetch, did not answer within 60 s")));
}

TEST_F(RemoteConfigTest, NeitherAFileErrorNorAThrowingHandlerKeepsTheOthersFromTheirSettings) {
    Serve(R"({"RemoteConfigRcData": {"ProductionConfigCacheHours": 24}})");
    // Makes the override path a directory with something in it, so it can be neither read nor
    // written as a file.
    std::filesystem::create_directories(OverrideFile() / "in the way");
    RemoteConfig& config = Launch();
    // This listener is added before the counting one in Fetch, whose count of 1 shows that a throw
    // does not stop later listeners. The order of the log shows that the file is dealt with before
    // the event is raised.
    config.OnConfigFetched().Add([] { throw InvalidOperation("a bad listener"); });

    Fetch(config);
    EXPECT_EQ(config.Status(), Status::Fetched);
    EXPECT_THAT(Logged(LogLevel::Exception), ElementsAre(HasSubstr("cacheoverride.txt"), HasSubstr("a bad listener")));
}

// The answer would set 24 hours for the next launch, but once the wipe has been announced no
// override file may appear. The fetch itself still completes and raises its event.
TEST_F(RemoteConfigTest, AFetchThatEndsAfterTheAccountsDeletionWritesNothing) {
    Serve(R"({"RemoteConfigRcData": {"ProductionConfigCacheHours": 24}})");
    RemoteConfig& config = Launch();
    Bus().Send(TessoraCore::DeleteAccount::LocalDataWiped());
    Fetch(config);
    EXPECT_FALSE(std::filesystem::exists(OverrideFile()));
}

TEST(RemoteConfigDefaultsJson, ReadsAnObjectAndNothingElseAndIsNeverWritten) {
    const auto defaults = DeserializeJson<RemoteConfigDefaultsJson>(R"({"b": {"x": 1}, "a": "text"})");
    // The entries keep the order of the text, "b" before "a", and each value is kept as JSON, so a
    // string retains its quotes.
    EXPECT_THAT(defaults.Entries, ElementsAre(Pair("b", R"({"x":1})"), Pair("a", R"("text")")));
    EXPECT_THROW(DeserializeJson<RemoteConfigDefaultsJson>("[1]"), JsonError);
    EXPECT_THROW(SerializeJson(defaults), JsonError);
}

}  // namespace
