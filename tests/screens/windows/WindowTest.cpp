/*
 * Follows a window through opening, closing, reopening and dismissal, by the order of its hooks
 * and by what is on the screen. The subject writes a word for each hook that it overrides, and the
 * tests compare that list after stepping a known number of frames. Timing matters throughout: the
 * checks fall before, during or after the growing and shrinking.
 */
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "kit/Surfaces.h"
#include "screens/windows/Window.h"
#include "screens/windows/WindowFrame.h"
#include "support/DesktopTest.h"

using namespace EuchreGame;
using testing::ElementsAre;

namespace {

class NotingWindow final : public UI::Window {
public:
    std::vector<std::string> Hooks;

    // Leaves two things pending, a routine that waits a second and a callback for the end of a
    // shrink, so that a dismissal has something to end.
    void NoteLater() {
        StartRoutine([this]() -> Task<> {
            co_await WaitSeconds(1);
            Hooks.emplace_back("later");
        });
        ShrinkThen([this] { Hooks.emplace_back("shrunk"); });
    }

private:
    void OnShow() override { Hooks.emplace_back("show"); }
    void OnFinishShowing() override { Hooks.emplace_back("shown"); }
    void OnHide() override { Hooks.emplace_back("hide"); }
    void OnDismissed() override { Hooks.emplace_back("dismissed"); }
};

class WindowTest : public DesktopTest {
protected:
    void OnEngineStarted() override {
        DesktopTest::OnEngineStarted();
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<EuchreGameEvents>();
        Kit::MakeCanvas(canvas, 0);
        Subject = UI::AddWindow<NotingWindow>(canvas, UI::Backdrop::Blocking);
    }

    // The first wait lets the window's opening "hide" pass, and `clear` drops it from the list.
    // The 15 frames after `Show` are enough for it to grow fully.
    void Open() {
        RunFor(0.3);
        Subject->Hooks.clear();
        Subject->Show();
        RunFor(0.25);
    }

    // Also checks that the background and the content agree, so a window that is half gone fails
    // wherever this is asked.
    bool IsOnScreen() const {
        EXPECT_EQ(Subject->background->IsLive(), Subject->content->IsActive());
        return Subject->content->IsActive();
    }

    Handle<NotingWindow> Subject;
};

}  // namespace

TEST_F(WindowTest, BeginsHiddenAndOpensAndClosesWhileTimeStandsStill) {
    RunFrames();
    EXPECT_THAT(Subject->Hooks, ElementsAre("hide"));
    EXPECT_FALSE(IsOnScreen());

    Time::SetScale(0);
    Open();
    Subject->Hide();
    // No frame has run since `Hide`, so "hide" is noted at the call and not when the shrinking
    // ends.
    EXPECT_THAT(Subject->Hooks, ElementsAre("show", "shown", "hide"));
    // After 9 frames the window still counts as open; after 6 more, 0.25 s in all, it is gone.
    RunFor(0.15);
    EXPECT_TRUE(Subject->IsOpened() && IsOnScreen());
    RunFor(0.1);
    EXPECT_FALSE(Subject->IsOpened() || IsOnScreen());
    EXPECT_EQ(Time::Scale(), 0);

    Subject->ZeroTimeScaleOnShow = true;
    // The window is already closed, yet hiding it with this flag set still puts the scale back to
    // 1.
    Subject->Hide();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WindowTest, StaysOpenWhenItIsReopenedWhileClosing) {
    Open();
    Subject->Hide();
    RunFor(0.1);
    Subject->Show();
    // Long enough for the interrupted closing to have run out, had it gone on.
    RunFor(1);
    EXPECT_TRUE(Subject->IsOpened() && IsOnScreen());
    EXPECT_EQ(Subject->content->Pose().LocalScale().X, 1);
}

TEST_F(WindowTest, ADismissalClosesItAtOnceAndEndsWhatItHadBegun) {
    Open();
    Subject->Hooks.clear();
    Subject->Show();
    Subject->NoteLater();
    EuchreGameEvents::Instance()->DismissWindows();
    EXPECT_FALSE(IsOnScreen());
    RunFor(2);
    // "shown", "later" and "shrunk" are all absent after 2 s, so the growing, the routine and the
    // callback ended with the dismissal.
    EXPECT_THAT(Subject->Hooks, ElementsAre("show", "dismissed"));
}

TEST_F(WindowTest, GrowsToTheSizeForTheDevice) {
    const struct {
        const char* device;
        float scale;
    } cases[] = {{"phone", 0.5f}, {"phone-notch", 1}, {"tablet", 2}, {"tablet-small", 0.5f}};
    for (const auto& c : cases) {
        UseDevice(c.device);
        Restart();
        // Set after `Restart`, which makes a new window, and before `Open`, which shows it. The
        // notched phone uses neither modifier and stays at 1; the small tablet takes the short
        // phone's 0.5.
        Subject->m_SizeModifierShortPhone = 0.5f;
        Subject->m_SizeModifierTablet = 2;
        Open();
        EXPECT_EQ(Subject->content->Pose().LocalScale().X, c.scale) << c.device;
    }
}
