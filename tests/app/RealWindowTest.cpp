/*
 * Runs the app in a real window on an X server of its own and works it from outside with xdotool.
 * Await is the heart of it: it keeps the app's frames going while the test waits for a condition,
 * for an outside program or for the window to close. Clicks start from the app's own screen
 * coordinates and are converted to pixels of the window.
 */
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "app/AppTest.h"
#include "app/XServer.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "core/native/NativePopups.h"
#include "drive/Prompts.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/Inspection.h"
#include "engine/window/Viewport.h"
#include "engine/window/Window.h"
#include "game/data/GameData.h"

using TessoraCore::Popups::NativePopups;

namespace {

/// The app in real time, in a window that another program works.
class RealWindow : public AppTest {
protected:
    // Without a start for stepped time, the app runs by the real clock.
    RealWindow() { Options.SteppedFrom.reset(); }

    void SetUp() override {
        AppTest::SetUp();
        Running().Launch(App::Define());
        // The search by title needs a window that is already there, so a first frame is awaited.
        ASSERT_TRUE(Await([this] { return _window.PresentedFrames() > 0; }));
        WindowId = Trim(Xdotool({"search", "--name", "^Euchre$"}));
        Xdotool({"windowfocus", WindowId});
    }

    // Looks at the condition first, so waiting for IsClosed succeeds even after the window has
    // gone. Any other wait gives up as soon as the window is closed, or after 30 s.
    [[nodiscard]] bool Await(const std::function<bool()>& condition) {
        for (const Stopwatch watch; !condition();) {
            if (IsClosed || watch.Elapsed().TotalSeconds() > 30) return false;
            IsClosed = !_window.RunOnce(Running());
        }
        return true;
    }

    std::string Xdotool(std::vector<std::string> command) {
        command.insert(command.begin(), "xdotool");
        ChildProcess tool(std::move(command));
        // The app has to go on running while the tool works, or it could not handle the clicks and
        // keys that the tool sends.
        EXPECT_TRUE(Await([&] { return !tool.IsRunning(); }));
        EXPECT_EQ(tool.Errors(), "");
        return tool.Output();
    }

    void Click(std::string_view text) {
        ASSERT_TRUE(Await([&] { return CanTap(text); })) << text;
        ClickAt(*Inspection::Find(text)->TapPoint);
    }

    void ClickAt(Vec2 screenPoint) {
        const std::string geometry = Xdotool({"getwindowgeometry", WindowId});
        // A line such as Geometry: 540x960 gives 540 and 960. The size is asked for at each click,
        // so a window that has changed its size is still hit in the right place.
        const auto size = Split(Split(geometry, "Geometry:").back(), 'x');
        const Viewport viewport(Screen::Size(), {ParseFloat(size.at(0)), ParseFloat(size.at(1))});
        const Vec2 point = viewport.ToWindow(screenPoint);
        const auto pixel = [](float coordinate) { return std::to_string(std::lround(coordinate)); };
        Xdotool({"mousemove", "--window", WindowId, pixel(point.X), pixel(point.Y), "click", "1"});
    }

    std::string WindowId;
    bool IsClosed = false;
    std::optional<std::string> Entered;

private:
    // Must stay before the window: members are built in this order and destroyed in reverse, so
    // the display outlives the window on it.
    XServer _display;
    Window _window{"Euchre"};
};

}  // namespace

TEST_F(RealWindow, TakesClicksAndKeysAndSavesWhenItIsClosed) {
    NativePopups::Input("Name", "", "", "Save", [this](const std::string& text) { Entered = text; }, "Cancel");
    Click("Text field");
    Xdotool({"type", "Left bowerr"});
    // Takes away the second r, so the expected text proves that both typed letters and a single
    // key arrive.
    Xdotool({"key", "BackSpace"});
    Click("Save");
    ASSERT_TRUE(Await([this] { return Entered.has_value(); }));
    EXPECT_EQ(Entered, "Left bower");

    NativePopups::Notify("Esc is Back");
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(Await([] { return !IsVisible("Esc is Back"); }));

    // Nothing here asks for a save; closing the window has to do it, and the restart then reads
    // the value back.
    PreferenceStore::SetString("name", *Entered);
    XServer::AskToClose(WindowId);
    EXPECT_TRUE(Await([this] { return IsClosed; }));
    Restart();
    EXPECT_EQ(PreferenceStore::GetString("name"), "Left bower");
}

TEST_F(RealWindow, AWholeHandIsPlayedWithTheMouse) {
    using EuchreGame::GameData;
    const auto isScored = [] {
        const auto data = GameData::Instance();
        // The tests for null come first because there is neither data nor a game while the app is
        // starting.
        return data && data->GetGame() && data->GetGame()->History().Size() > 0 &&
               data->GetGame()->CurrentRound().Winner;
    };

    Random chance;
    std::optional<Vec2> answer;
    while (!isScored()) {
        // Ends with either a point to click or a scored hand; in the second case the answer is
        // empty and the loop ends without a click.
        ASSERT_TRUE(Await([&] {
            Time::SetScale(5);  // the computer players' pauses would make this a test of patience
            answer = Drive::ChooseAnswer(chance);
            return answer || isScored();
        })) << Drive::Player::DescribeScreen();
        if (answer) ClickAt(*answer);
    }
    EXPECT_EQ(GameData::Instance()->GetGame()->CurrentRound().TrickCount(), 5);
}

TEST_F(RealWindow, ATerminationSignalClosesIt) {
    // The default action of this signal would end the whole test process, so the test can go on
    // only if the app handles it.
    std::raise(SIGTERM);
    EXPECT_TRUE(Await([this] { return IsClosed; }));
}
