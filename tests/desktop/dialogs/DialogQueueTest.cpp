/*
 * Checks that dialogs are shown one at a time in the order they were asked for, take the input
 * from what lies below, and survive a change of scene but not the forgetting of the app's data.
 * The fixture's dialogs append their title and the way they were left to one list, so its order
 * shows which dialog got each tap or key press.
 */
#include "desktop/dialogs/DialogQueue.h"
#include "engine/time/Time.h"
#include "kit/Surfaces.h"
#include "platform/IServiceState.h"
#include "platform/Platform.h"
#include "support/DesktopTest.h"
#include "support/Shot.h"

namespace {

class BackWatcher final : public Component {
public:
    int Presses = 0;

private:
    // A press adds one only if it reaches ordinary components; one that a dialog has used up must
    // not show here.
    void OnFrame() override { Presses += Input::WasPressed(Key::Back); }
};

class Dialogs : public DesktopTest {
protected:
    Desktop::DialogQueue::Ticket Show(const std::string& title, bool isCancellable = true) {
        return Device().Dialogs.Show({
            .Title = title,
            .Buttons = {{"OK", [=, this] { Answers.push_back(title + " OK"); }}},
            .OnBack = [=, this] { Answers.push_back(title + " Back"); },
            .IsCancellable = isCancellable,
        });
    }

    std::vector<std::string> Answers;
};

}  // namespace

TEST_F(Dialogs, TakeTurnsAndAllInputAtTimeScaleZero) {
    SceneObject& app = SceneObject::Create("App");
    Kit::MakeCanvas(app, Kit::Layers::FullScreenAds);
    Kit::AddPrimaryButton(app, "Below").Box().Fill();
    const Handle<BackWatcher> watcher = app.Add<BackWatcher>();
    Time::SetScale(0);

    Show("First", false);
    const auto withdrawn = Show("Withdrawn");
    // This one comes from a worker thread, and the frames that follow let it join the queue behind
    // the others.
    Worker::Pool().Post([this] { Show("Last"); });
    RunFrames(2);
    // The dialog is still waiting behind "First", so it goes without being shown and without an
    // answer.
    Device().Dialogs.Close(withdrawn);
    EXPECT_FALSE(CanTap("Below"));
    EXPECT_FALSE(IsVisible("Last"));

    // "First" is not cancellable, so this press leaves no answer. The tap in the corner leaves
    // none either, and the second press then closes "Last".
    PressKey(Key::Back);
    Tap("OK");
    TapAt({5, 5});
    PressKey(Key::Back);
    EXPECT_THAT(Answers, testing::ElementsAre("First OK", "Last Back"));
    EXPECT_EQ(watcher->Presses, 0);

    // The queue is empty by now, so the same key reaches the watcher.
    PressKey(Key::Back);
    EXPECT_EQ(watcher->Presses, 1);
    EXPECT_TRUE(CanTap("Below"));
}

TEST_F(Dialogs, OutlastASceneAndKeepTheirButtonsUnderAnyMessage) {
    Running().Launch({.Scenes = {{"One", [] {}}, {"Two", [] {}}}});
    std::string message;
    // 200 times 21 characters make a message of 4200, enough to push the button away if the text
    // were given all the room it wants.
    for (int i = 0; i < 200; ++i) message += "A <b>long</b> story. ";
    Device().Dialogs.Show({.Title = "Long", .Message = message, .Buttons = {{"Close"}}});
    Scenes::Load("Two");
    RunFrames(2);
    Shot("dialog-long");
    EXPECT_TRUE(IsVisible(message));
    EXPECT_TRUE(CanTap("Close"));
}

TEST_F(Dialogs, GoUnansweredOnceTheAppsDataIsForgottenAndNoneComesAfter) {
    Show("Shown");
    Show("Waiting");
    RunFrames();
    Platform::Get<Platform::IServiceState>().Forget();
    Show("Late");
    RunFrames(2);
    for (const char* title : {"Shown", "Waiting", "Late"}) EXPECT_FALSE(IsVisible(title)) << title;
    EXPECT_THAT(Answers, testing::IsEmpty());
}
