/*
 * Runs the rating question from fade-in to fade-out and switches between its two parts. Showing it
 * registers for the back button and bans the ads; hiding undoes both at once, before the fade has
 * ended. Answers leave as events for a listener to act on, and the one change of part that a click
 * makes here is from the question to the feedback form.
 */
#include "engagement/rating/view/AppRatingView.h"

#include "core/native/Native.h"
#include "framework/configuration/CoreConfiguration.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/ads/VisibilityBanExtensions.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::AppRating {

using Tessora::Utilities::BackButton::BackButtonController;
using TessoraCore::Services;
using TessoraCore::CoreConfigurations::CoreConfiguration;
using TessoraCore::Utilities::Native;

void AppRatingView::ShowRatingPopup() {
    _onUserSawAppRating();
    ResetUI();
    Object().SetActive(true);
    _popupCanvasGroup->SetAlpha(0);
    // FadeTo has just turned input off, and nothing but the end of this fade turns it on again.
    FadeTo(1).OnComplete(this, [this] { _popupCanvasGroup->SetInteractable(true); });
    TakeUserToEnjoyingAppPopup();
    BanFooterAndMrec(*Services::AdVisibilityBanManager(), _adBanForAppRating);
    BackButtonController::Instance().Register(*this);
}

void AppRatingView::HideAppRating(Handler<> onComplete) {
    BackButtonController::Instance().Unregister(*this);
    UnbanFooterAndMrec(*Services::AdVisibilityBanManager(), _adBanForAppRating);
    // The object has to stay active until the fade ends, so both the deactivation and the caller's
    // step wait for it.
    FadeTo(0).OnComplete(this, [this, onComplete = std::move(onComplete)] {
        Object().SetActive(false);
        onComplete();
    });
}

void AppRatingView::OnBackButtonPressed() {
    // During a fade the group is not interactable, so the press does not start a second hide.
    if (_popupCanvasGroup->IsInteractable()) HideAppRating();
}

void AppRatingView::OnStart() {
    // Replaces the empty parameter that the layout gave the title.
    _enjoyingGamePopupTitle->UpdateParameters({Services::Configurations()->Get<CoreConfiguration>().AppName}, true);
    // Scales by the reference height on a tablet and by the reference width on a phone.
    _appRatingCanvasScaler->SetMatch(Native::IsTablet() ? 1 : 0);

    const Handler<> close(this, [this] { HideAppRating(); });
    _backgroundButton->OnClick.Add(close);
    for (const Handle<Button>& button : _closeButtons) button->OnClick.Add(close);
    _oneToFourStarsButton->OnClick.Add(this, &AppRatingView::UserClickedOneToFourStarsButton);
    _fiveStarsButton->OnClick.Add(this, &AppRatingView::UserClickedFiveStarsButton);
    _submitButton->OnClick.Add(this, &AppRatingView::SubmitUserFakeReviewWithText);
    _giveUsOpinionInputField->OnValueChanged.Add(this, [this](const std::string&) { CheckHideScrollbarIfItFits(); });
    // The bar starts hidden, as the field is empty; later changes of the text decide.
    _scrollbarImage->SetEnabled(false);
}

void AppRatingView::ShowOnly(const Handle<SceneObject>& part) const {
    _firstPartOfPopup->SetActive(part == _firstPartOfPopup);
    _secondPartOfPopup->SetActive(part == _secondPartOfPopup);
}

/// The view takes no input while it fades.
Tween AppRatingView::FadeTo(float alpha) const {
    _popupCanvasGroup->SetInteractable(false);
    // An earlier fade still running on the group would work against the new one.
    Tween::CancelAll(_popupCanvasGroup->Object());
    return Tween::FadeGroup(_popupCanvasGroup->Object(), alpha, _fadeTime).SetUnscaled();
}

void AppRatingView::UserClickedOneToFourStarsButton() const {
    OnUserClickedOneToFourStars.Raise();
    TakeUserToFeedbackPopup();
}

void AppRatingView::SubmitUserFakeReviewWithText() const {
    // The text is passed on as it stands, even when empty, and hiding the view is left to the
    // listener.
    OnUserClickedSubmitReview.Raise(_giveUsOpinionInputField->Text());  // which the controller sends to support
}

void AppRatingView::CheckHideScrollbarIfItFits() const {
    // A text twice as tall as its view gives 0.5 and shows the bar; one that fits gives 1 and
    // hides it.
    _scrollbarImage->SetEnabled(_scrollBarOfInputField->Size() < 1);
}

}  // namespace Tessora::Modules::AppRating
