/*
 * Stacks several popups before a single frame has run, then answers them one by one and checks
 * which callbacks ran, and in what order. Callbacks note their text in Answers on the main thread,
 * so SetUp brings the thread manager through both of its startup steps first.
 */
#include "core/native/NativePopups.h"
#include "core/threading/ThreadManager.h"
#include "engine/tasks/MainThread.h"
#include "support/DesktopTest.h"
#include "support/Shot.h"

using TessoraCore::Popups::NativePopups;
using TessoraCore::Utilities::Threading::ThreadManagerStartup;
using testing::ElementsAre;

namespace {

class Popups : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        ThreadManagerStartup::InitializeAfterCodeLoaded();
        ThreadManagerStartup::InitializeAfterSceneLoad();
    }

    void Note(const std::string& answer) {
        EXPECT_TRUE(MainThread::IsCurrent());
        Answers.push_back(answer);
    }

    Handler<> Noting(const std::string& answer) {
        // The text is captured by copy, because the handler runs after the caller's temporary
        // string is gone.
        return [=, this] { Note(answer); };
    }

    std::vector<std::string> Answers;
};

}  // namespace

TEST_F(Popups, StackedDialogsEachAnswerTheirOwnCallbackOnce) {
    NativePopups::Question("Reset", "Do you want to reset your statistics?", "Yes", Noting("1 yes"), "No",
                           Noting("1 no"));
    NativePopups::Question("Second", "", "Yes", Noting("2 yes"), "No", Noting("2 no"));
    NativePopups::Question("Third", "", "Yes", Noting("3 yes"), "No", Noting("3 no"));
    NativePopups::Notify("A notice");
    RunFrames();
    Shot("question");

    // The popup called first is answered first. Back counts as the "No" button, hence "3 no".
    Tap("No");
    Tap("Yes");
    PressKey(Key::Back);
    Tap("OK");
    RunFrames(5);
    EXPECT_THAT(Answers, ElementsAre("1 no", "2 yes", "3 no"));
    EXPECT_FALSE(IsVisible("A notice"));
}

TEST_F(Popups, AnInputHandsOverItsTextUnchangedEvenWhenEmpty) {
    for (int i = 0; i < 3; ++i) {
        NativePopups::Input(
            "Name", "What shall we call you?", "Your name", "Save", [this](const std::string& text) { Note(text); },
            "Cancel", Noting("cancelled"));
    }
    RunFrames();
    Shot("input");

    Type(" Zoë <b> ");
    // Enter saves just as the button does. The second input is saved untouched and hands over an
    // empty text, not a cancellation.
    PressKey(Key::Enter);
    Tap("Save");
    Tap("Cancel");
    RunFrames(5);
    EXPECT_THAT(Answers, ElementsAre(" Zoë <b> ", "", "cancelled"));
}
