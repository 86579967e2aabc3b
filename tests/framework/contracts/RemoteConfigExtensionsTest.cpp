/*
 * Checks how typed records are read from remote config values and when callbacks that depend on
 * them run. The first tests feed Deserialize and DeserializeOld with good, damaged and missing
 * values and count the warnings. The last one starts from each stage of a fetch, registers three
 * callbacks, then ends the fetch and compares what each of them saw.
 */
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"
#include "support/ServiceTest.h"

namespace {

using namespace TessoraCore::Firebase::RemoteConfig;
using testing::ElementsAre;
using testing::StartsWith;
using Extensions = RemoteConfigExtensions;

struct Tuning : ARemoteConfigData {
    int Level = 1;
    int Speed = 1;
};
// Gives the JSON reader the names of the fields; one left out here would not be read.
BOOST_DESCRIBE_STRUCT(Tuning, (ARemoteConfigData), (Level, Speed))

using RemoteConfigExtensionsTest = ServiceTest;

TEST_F(RemoteConfigExtensionsTest, AValueThatIsMissingOrDamagedGivesTheDefaults) {
    const struct {
        std::string text;
        bool wasFound;
        int level;
        std::size_t warnings;
    } cases[] = {
        {R"({"Level": 5})", true, 5, 0},
        {"{}", true, 1, 0},
        {"", false, 1, 0},
        {"{", false, 1, 1},
        {"null", false, 1, 1},
        {R"({"Level": 5, "Speed": []})", false, 1, 1},  // nothing of a half-read record is kept
    };
    for (const auto& c : cases) {
        // The log grows from case to case, so each case counts just the warnings it added.
        const auto before = Logged(LogLevel::Warning).size();
        Remote().Values["tuning"] = c.text;
        const auto tuning = Extensions::Deserialize<Tuning>(Remote(), "tuning", "Tag");
        EXPECT_EQ(tuning.WasFound, c.wasFound) << c.text;
        EXPECT_EQ(tuning.Level, c.level) << c.text;
        EXPECT_EQ(Logged(LogLevel::Warning).size() - before, c.warnings) << c.text;
    }
    EXPECT_THAT(Logged(LogLevel::Warning),
                testing::Each(StartsWith("[Tag] Error deserializing RC value for tuning: ")));
}

TEST_F(RemoteConfigExtensionsTest, TheOldFormWarnsOfAMissingKey) {
    EXPECT_FALSE(Extensions::DeserializeOld<Tuning>(Remote(), "tuning", "Tag"));
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("[Tag] Key `tuning` not found or contents empty."));
}

TEST_F(RemoteConfigExtensionsTest, WhatIsAppliedDependsOnHowFarTheFetchHasCome) {
    using enum Status;
    // Level 1 is applied inside the call, level 2 when the fetch ends.
    const struct {
        Status status;
        std::vector<int> andHook, orHook;
    } cases[] = {
        {DefaultsSet, {1, 2}, {2}}, {Fetching, {1}, {2}},      {Activating, {1}, {2}},
        {Fetched, {1}, {1}},        {FetchingError, {1}, {1}}, {ActivationError, {1}, {1}},
    };
    for (const auto& c : cases) {
        // A fresh remote without a value for the key, so a callback that runs at once sees level
        // 1, Tuning's own default.
        FakeRemoteConfig remote;
        remote.Progress = c.status;
        std::vector<int> andHook, orHook, whenReady;
        int level = 1;
        Extensions::ExecuteAndHook<Tuning>(remote, "tuning", [&](const Tuning& t) { andHook.push_back(t.Level); });
        Extensions::ExecuteOrHook<Tuning>(remote, "tuning", [&](const Tuning& t) { orHook.push_back(t.Level); });
        // `level` is captured by reference and read when the callback runs: 1 inside the call, 2
        // from EndFetch.
        Extensions::ExecuteWhenReady(remote, [&] { whenReady.push_back(level); });

        level = 2;
        // The value must be in place before EndFetch, which runs the waiting callbacks.
        remote.Values["tuning"] = R"({"Level": 2})";
        remote.EndFetch();
        EXPECT_EQ(andHook, c.andHook) << EnumName(c.status);
        EXPECT_EQ(orHook, c.orHook) << EnumName(c.status);
        // ExecuteWhenReady keeps the same timing as ExecuteOrHook, so it shares that column of
        // expected values.
        EXPECT_EQ(whenReady, c.orHook) << EnumName(c.status);
    }
}

}  // namespace
