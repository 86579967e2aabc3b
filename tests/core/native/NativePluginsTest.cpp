/*
 * Shows the rating dialog, the review flow and the share sheet, works them by taps and keys, and
 * compares what comes back. The two Show helpers subscribe a fresh listener on each call, and its
 * callbacks end in Note, which appends a text to Answers. Nothing clears Answers, so a test can
 * show several dialogs in a row and check the whole sequence at its end.
 */
#include "core/native/plugins/AndroidAppRating.h"
#include "core/native/plugins/ShareDialog.h"
#include "engine/tasks/MainThread.h"
#include "engine/window/Clipboard.h"
#include "support/DesktopTest.h"
#include "support/Shot.h"

using namespace Tessora::Modules::NativePlugins::Android;
using namespace Rating;
using testing::ElementsAre;

namespace {

class NativePlugins : public DesktopTest {
protected:
    // An answer has to arrive off the main thread, so a callback moved onto it fails here even
    // when its text is right.
    void Note(const std::string& answer) {
        EXPECT_FALSE(MainThread::IsCurrent());
        Answers.push_back(answer);
    }

    void ShowRatingDialog() {
        const auto listener = std::make_shared<RatingDialogListener>();
        listener->OnRatingChanged.Add([this](const auto& stars) { Note(fmt::format("changed {}", stars.Rating)); });
        listener->OnPositiveClicked.Add([this](const auto& stars) { Note(fmt::format("rated {}", stars.Rating)); });
        listener->OnNegativeClicked.Add([this] { Note("never"); });
        listener->OnCancelClicked.Add([this] { Note("cancelled"); });
        AndroidAppRating::ShowRatingDialog("Enjoying Euchre?", "Tell us how we are doing.", "Rate", "Never", "Later",
                                           listener);
        RunFrames();
    }

    // The behaviour is put into the profile before Restart, so that the restarted app runs with
    // it. An empty object leaves the flow to the player, who picks stars and submits.
    void ShowReviewFlow(Json behaviour) {
        Profile.Services["NativeRating"] = std::move(behaviour);
        Restart();
        const auto listener = std::make_shared<ReviewFlowListener>();
        listener->OnRatingFinished.Add([this] { Note("finished"); });
        listener->OnRatingError.Add(
            [this](const auto& error) { Note(fmt::format("error {}", error.ReviewErrorCode)); });
        listener->OnNoAppStoreInstalled.Add([this] { Note("no store"); });
        AndroidAppRating::ShowReviewFlow(listener);
        RunFrames();
    }

    std::vector<std::string> Answers;
};

}  // namespace

TEST_F(NativePlugins, TheRatingDialogEndsWithOneAnswerOnAJavaThread) {
    ShowRatingDialog();
    Tap("Star 4");
    Shot("rating");
    Tap("Rate");
    ShowRatingDialog();
    Tap("Never");
    ShowRatingDialog();
    Tap("Later");  // nobody listens for it
    ShowRatingDialog();
    PressKey(Key::Back);
    ShowRatingDialog();
    // Closing from code raises no callback: five dialogs are shown, but "Later" and this one add
    // nothing to Answers.
    AndroidAppRating::CloseRatingDialog();
    RunFrames();

    EXPECT_THAT(Answers, ElementsAre("changed 4", "rated 4", "never", "cancelled"));
    EXPECT_FALSE(IsVisible("Rate"));
}

TEST_F(NativePlugins, TheReviewFlowEndsAsTheProfileSays) {
    ShowReviewFlow({{"HasStore", false}});
    ShowReviewFlow({{"ReviewErrorCode", -100}});
    ShowReviewFlow(Json::object());
    Tap("Star 2");
    Tap("Submit");
    EXPECT_THAT(Answers, ElementsAre("no store", "error -100", "finished"));
    // The listener hears only that the flow finished; the number of stars is found in the journal.
    EXPECT_EQ(Journalled("store", "review").at(0)["stars"], 2);
}

TEST_F(NativePlugins, TheShareSheetCopiesTheMessageAndTheLink) {
    ShareDialog::ShareApp("Try this:");
    RunFrames();
    Shot("share");
    Tap("Copy");
    EXPECT_EQ(Clipboard::Text(), "Try this: https://store.example.com/com.example.euchre");
}
