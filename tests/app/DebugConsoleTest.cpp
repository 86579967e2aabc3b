/*
 * Checks the debug console on a tester's device: what makes its popup appear, how an error is
 * suppressed and how entries are shown.
 */
#include "app/AppTest.h"
#include "base/Log.h"
#include "engine/tasks/Worker.h"
#include "support/Shot.h"

namespace {

class DebugConsole : public AppTest {
protected:
    void LaunchOn(const std::string& device) {
        UseDevice(device);
        // The device chosen above applies from the restart on, so it comes before the launch.
        Restart();
        Launch();
        RunFor(0.5);
    }

    void LogOnAWorker(LogLevel level, std::string text) {
        // Logs off the main thread; the two frames give the console time to take the entry over
        // and show it.
        Worker::Pool().Post([level, text = std::move(text)] { Log::Write(level, text); });
        RunFrames(2);
    }
};

TEST_F(DebugConsole, AnErrorPopsItUpUntilThatErrorIsSuppressed) {
    LaunchOn("tester");
    LogOnAWorker(LogLevel::Warning, "only a warning");
    EXPECT_FALSE(IsVisible("ConsolePopup"));
    LogOnAWorker(LogLevel::Error, "it broke");
    Shot("console-popup");

    Tap("ConsolePopup");
    Tap("it broke");
    Tap("Suppress Popup");
    Shot("console-window");
    EXPECT_TRUE(IsVisible("Disclose Popup"));
    Tap("Back");
    Tap("ConsolePopupClose");

    // The same text stays suppressed, while the different text that follows pops up again.
    LogOnAWorker(LogLevel::Error, "it broke");
    EXPECT_FALSE(IsVisible("ConsolePopup"));
    LogOnAWorker(LogLevel::Exception, "it broke again");
    EXPECT_TRUE(IsVisible("ConsolePopup"));
}

TEST_F(DebugConsole, AnEntryIsShownAsItWasLoggedWithItsTagsAsText) {
    LaunchOn("tester");
    const std::string text = "remote value <color=#2ECC71>ok</color><br>Error: forged <b>line</b>";
    LogOnAWorker(LogLevel::Error, text);
    Tap("ConsolePopup");
    // Matching the whole text with its tags shows that none was taken as markup.
    EXPECT_TRUE(IsVisible(text));
    Tap(text);
    Shot("console-plain-entry");
    EXPECT_TRUE(IsVisible(text)) << "unfolded";
}

TEST_F(DebugConsole, AnOrdinaryDeviceHasNone) {
    LaunchOn("phone");
    LogOnAWorker(LogLevel::Error, "it broke");
    EXPECT_FALSE(IsVisible("ConsolePopup"));
}

}  // namespace
