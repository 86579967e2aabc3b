/*
 * Shows the app's own rating dialog and imitates the store's review flow, answering the Java
 * listener through the UI thread. The two are separate: the rating dialog reports the stars to the
 * app, while the review flow writes them only to the journal. Handlers outlive the call that makes
 * them, so the star count is shared and the listener is copied.
 */
#include "desktop/android/NativeRating.h"

#include <memory>

#include <fmt/format.h>

#include "desktop/dialogs/DialogParts.h"
#include "engine/app/Application.h"

namespace Desktop {

NativeRating::NativeRating(const Device& device, Behaviour behaviour) : _device(device), _behaviour(behaviour) {
    device.Java.Class("com.trelvok.android.nativeplugins.NativeRating")
        .Method("showRatingDialog", this, &NativeRating::ShowRatingDialog)
        .Method("closeRatingDialog", [this] { _device.Dialogs.Close(_ratingDialog); })
        .Method("launchReviewFlow", this, &NativeRating::LaunchReviewFlow);
}

void NativeRating::ShowRatingDialog(Object, Text title, Text message, Text positive, Text negative, Text neutral,
                                    Object listener) {
    // Starts at the full count, so a positive click without touching the bar reports StarCount.
    const auto stars = std::make_shared<int>(StarCount);
    const auto onChanged = [this, listener, stars](int rating) {
        *stars = rating;
        _device.Java.Answer(listener, "onRatingChanged", rating);
    };
    // The ticket is kept for closeRatingDialog. A second dialog replaces it, so closing then
    // reaches only the newer one.
    _ratingDialog = _device.Dialogs.Show({
        .Title = title,
        .Message = message,
        .AddContent = [onChanged](SceneObject& column) { AddStarBar(column, onChanged); },
        .Buttons = {{positive, [this, listener, stars] { _device.Java.Answer(listener, "onPositiveClicked", *stars); }},
                    {neutral, Answering(listener, "onNeutralClicked")},
                    {negative, Answering(listener, "onNegativeClicked")}},
        .OnBack = Answering(listener, "onCancelClicked"),
    });
}

void NativeRating::LaunchReviewFlow(Object, Object listener) const {
    _device.Journal.Record("store", "launch_review_flow");
    // A missing store takes precedence: with HasStore off and an error code of 5, the listener
    // gets onNoAppStoreInstalled and never sees the 5.
    if (!_behaviour.HasStore) {
        _device.Java.Answer(listener, "onNoAppStoreInstalled");
    } else if (_behaviour.ReviewErrorCode != 0) {
        _device.Java.Answer(listener, "onRatingError", _behaviour.ReviewErrorCode);
    } else {
        ShowReviewDialog(listener);
    }
}

// Submitting, declining and going back all end in onRatingFinished, so the app cannot tell from
// the answer whether a review was given.
void NativeRating::ShowReviewDialog(Object listener) const {
    const auto stars = std::make_shared<int>(StarCount);
    const auto finish = Answering(listener, "onRatingFinished");
    const auto submit = [this, stars, finish] {
        _device.Journal.Record("store", "review", {{"stars", *stars}});
        finish();
    };
    _device.Dialogs.Show({
        .Title = fmt::format("Review {}", Application::Facts().ProductName),
        .Message = "A phone would post your review in the store.",
        .AddContent = [stars](SceneObject& column) { AddStarBar(column, [stars](int rating) { *stars = rating; }); },
        .Footnote = KeptInJournal,
        .Buttons = {{"Submit", submit}, {"Not now", finish}},
        .OnBack = finish,
    });
}

// Makes a handler for callbacks without arguments. It stores the callback's pointer, not its text,
// so the name must be a string literal.
std::function<void()> NativeRating::Answering(Object listener, const char* callback) const {
    return [this, listener, callback] { _device.Java.Answer(listener, callback); };
}

}  // namespace Desktop
