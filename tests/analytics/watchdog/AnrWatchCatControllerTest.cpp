/*
 * Checks when the watchdog controller starts, when it stops and that it then stays stopped, by
 * reading the calls that the test device journals. A controller takes its settings from the remote
 * value AnrWatchCatConfig when it is created, or from the defaults if there is none, and may be
 * given others later through ApplyRemoteConfig. The last test leaves the stepped clock for the
 * real one, so that a stall can really be noticed and dumped.
 */
#include "analytics/watchdog/AnrWatchCatController.h"
#include "base/Files.h"
#include "engine/time/Clock.h"
#include "framework/contracts/deleteaccount/LocalDataWiped.h"
#include "support/ServiceTest.h"

namespace {

using namespace Tessora::Modules::AnrWatchCat;
using testing::ElementsAre;
using testing::IsEmpty;

class AnrWatchCatControllerTest : public PhoneServiceTest {
protected:
    AnrWatchCatController& CreateController() { return Create<AnrWatchCatController>(Remote(), Bus()); }

    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const Json& entry : JournalOf("watchdog")) calls.push_back(entry["call"]);
        return calls;
    }
};

TEST_F(AnrWatchCatControllerTest, ItStartsOnceFromTheDefaultsAndStopsOnceForGood) {
    auto& controller = CreateController();
    AnrWatchCatData data;
    data.TimeoutCheckDuration = 9;
    // The controller is already running from its defaults, so the first true changes nothing. The
    // first false stops it, and neither the second false nor the last true adds a call. The
    // journalled timeout is therefore the default 5 and not the 9 set here.
    for (const bool shouldRun : {true, false, false, true}) {
        data.ShouldInitialize = shouldRun;
        controller.ApplyRemoteConfig(data);
    }
    EXPECT_THAT(Calls(), ElementsAre("init", "enable", "exit"));
    EXPECT_EQ(Journalled("watchdog", "init").at(0)["timeout"], 5);
    EXPECT_TRUE(controller.IsRunning());
}

TEST_F(AnrWatchCatControllerTest, AWipeStopsItAndKeepsItFromStarting) {
    CreateController();
    Remote().Values["AnrWatchCatConfig"] = R"({"ShouldInitialize": false})";
    // This second controller reads the false and stays idle, so the three calls expected below all
    // come from the first one, which the wipe stops.
    auto& idle = CreateController();
    Bus().Send(TessoraCore::DeleteAccount::LocalDataWiped());
    idle.ApplyRemoteConfig({});
    idle.TestAnr(0);
    EXPECT_THAT(Calls(), ElementsAre("init", "enable", "exit"));
}

TEST_F(AnrWatchCatControllerTest, TheEditorIsNotWatched) {
    Profile.IsEditor = true;
    Restart();
    EXPECT_FALSE(CreateController().IsRunning());
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(AnrWatchCatControllerTest, UnderARealClockAStallIsWrittenToTheDumpFile) {
    Options.SteppedFrom.reset();
    Restart();
    Remote().Values["AnrWatchCatConfig"] =
        R"({"TimeoutCheckDuration": 0.05, "CheckInterval": 0.01, "RestartCount": 0})";
    CreateController().TestAnr(0);
    const auto dump = Options.App.PersistentDataPath / Journalled("watchdog", "init").at(0)["file"].get<std::string>();

    // Bounds the wait to ten seconds of real time, so a stall that is not noticed fails the test
    // instead of hanging it.
    const Stopwatch waited;
    while (Journalled("watchdog", "stall").empty() && waited.ElapsedMilliseconds() < 10'000) Running().RunFrame();
    Quit();
    EXPECT_THAT(ReadFile(dump), testing::HasSubstr("The main thread has not responded"));
}

}  // namespace
