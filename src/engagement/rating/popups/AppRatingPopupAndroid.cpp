/*
 * Turns the buttons of the Android rating dialog into events for the owner and picks the next step
 * by the number of stars. No stars lead back to the dialog, a low number to a notice, and a high
 * one to a question that can open the store. The follow-ups are posted to the main thread, while
 * the events are raised right where the listener is called, so their handlers must not count on
 * the main thread.
 */
#include "engagement/rating/popups/AppRatingPopupAndroid.h"

#include <memory>

#include "core/localization/LocalizationController.h"
#include "core/native/NativePopups.h"
#include "core/native/plugins/AndroidAppRating.h"
#include "core/threading/ThreadManager.h"
#include "engagement/rating/RatingLogicFiveStars.h"

namespace Tessora::Modules::AppRating {

using namespace NativePlugins::Android::Rating;
using TessoraCore::Popups::NativePopups;
using TessoraCore::Utilities::Threading::ThreadManager;
using Trelvok::Localization::Core::LocalizationController;

namespace {

// Ratings of 1 to 3 get the email notice, 4 and above the offer to write a review.
constexpr int FewestStarsForReview = 4;

}  // namespace

void AppRatingPopupAndroid::Post(void (AppRatingPopupAndroid::*step)()) {
    ThreadManager::Instance().RunOnMainThread([call = Handler<>(this, step)] { call(); });
}

void AppRatingPopupAndroid::ShowDialog() {
    const auto listener = std::make_shared<RatingDialogListener>();
    // One handler for two exits: cancelling the dialog counts as asking to be reminded, not as a
    // refusal.
    const Handler<> remindLater(this, [this] { OnRemindMeLater.Raise(); });
    listener->OnPositiveClicked.Add(
        this, [this](const OnPositiveClickedEventArgs& click) { PopupOnStarsRateNow(click.Rating); });
    listener->OnNeutralClicked.Add(remindLater);
    listener->OnNegativeClicked.Add(this, [this] { OnNeverRemind.Raise(); });
    listener->OnCancelClicked.Add(remindLater);

    // Comes after the handlers are added, so that no click arrives unheard.
    AndroidAppRating::ShowRatingDialog(
        LocalizationController::Get("ts_android_rating_popup_enjoying_title", "Enjoying {0}?",
                                    {LocalizationController::AppName()}),
        LocalizationController::Get("ts_android_rating_popup_enjoying_message"),
        LocalizationController::Get("ts_android_rating_popup_enjoying_positive_button"),
        LocalizationController::Get("ts_android_rating_popup_enjoying_negative_button"),
        LocalizationController::Get("ts_android_rating_popup_enjoying_neutral_button"), listener);
}

void AppRatingPopupAndroid::PopupOnStarsRateNow(int stars) {
    // OnRated is not raised here, so the owner does not take an empty rating for an answer.
    if (stars == 0) return Post(&AppRatingPopupAndroid::NotifyToSelectStars);
    // Raised for low ratings too, and before the follow-up, so a player who then declines the
    // review still counts as having rated.
    OnRated.Raise();
    Post(stars < FewestStarsForReview ? &AppRatingPopupAndroid::WriteEmailNotify
                                      : &AppRatingPopupAndroid::WriteAReviewConfirmation);
}

void AppRatingPopupAndroid::NotifyToSelectStars() {
    NativePopups::Notify("", LocalizationController::Get("ts_android_rating_popup_notify_message"),
                         LocalizationController::Get("ts_android_rating_popup_notify_button"),
                         {this, &AppRatingPopupAndroid::ShowRatingPopup});
}

void AppRatingPopupAndroid::WriteEmailNotify() {
    NativePopups::Notify("", LocalizationController::Get("ts_android_rating_popup_email_question_message"),
                         LocalizationController::Get("ts_android_rating_popup_email_question_button"));
}

// Only the positive button is given a handler; after the negative one, nothing more happens here.
void AppRatingPopupAndroid::WriteAReviewConfirmation() {
    NativePopups::Question(LocalizationController::Get("ts_android_rating_popup_review_title"),
                           LocalizationController::Get("ts_android_rating_popup_review_message"),
                           LocalizationController::Get("ts_android_rating_popup_review_positive_button"),
                           {this, &AppRatingPopupAndroid::OpenStore},
                           LocalizationController::Get("ts_android_rating_popup_review_negative_button"));
}

void AppRatingPopupAndroid::OpenStore() {
    // A temporary is enough, for the posted launch keeps its own copy of the id.
    RatingLogicFiveStarsAndroid(_config.BundleId).UserRatedFiveStars();
}

}  // namespace Tessora::Modules::AppRating
