// The app's own rating question, which turns into a feedback form for anything less than five stars.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/localization/components/LocalizedText.h"
#include "core/utilities/BackButtonController.h"
#include "engagement/rating/view/TextScrollbar.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "framework/contracts/ads/AdVisibilityBan.h"

namespace Tessora::Modules::AppRating {

/// Hidden from its creation. While it shows, the footer and the medium rectangle are banned.
class AppRatingView final : public Component, public Tessora::Utilities::BackButton::IBackButtonListener {
public:
    /// `onUserSawAppRating` runs at the start of every showing.
    void Setup(Handler<> onUserSawAppRating) { _onUserSawAppRating = std::move(onUserSawAppRating); }

    void ShowRatingPopup();
    /// `onComplete` runs once the view has faded out.
    void HideAppRating(Handler<> onComplete = {});

    void TakeUserToEnjoyingAppPopup() const { ShowOnly(_firstPartOfPopup); }
    void TakeUserToFeedbackPopup() const { ShowOnly(_secondPartOfPopup); }

    void OnBackButtonPressed() override;

    Event<> OnUserClickedFiveStars;
    Event<> OnUserClickedOneToFourStars;
    Event<const std::string&> OnUserClickedSubmitReview;

    Handle<SceneObject> _firstPartOfPopup;
    Handle<SceneObject> _secondPartOfPopup;
    Handle<UiGroup> _popupCanvasGroup;
    Handle<Canvas> _appRatingCanvasScaler;
    Handle<Trelvok::Localization::Components::LocalizedText> _enjoyingGamePopupTitle;
    Handle<Button> _oneToFourStarsButton;
    Handle<Button> _fiveStarsButton;
    Handle<Button> _backgroundButton;
    Handle<TextInput> _giveUsOpinionInputField;
    Handle<Image> _scrollbarImage;
    Handle<TextScrollbar> _scrollBarOfInputField;
    Handle<Button> _submitButton;
    std::vector<Handle<Button>> _closeButtons;

private:
    void OnCreate() override { Object().SetActive(false); }
    void OnStart() override;

    void ResetUI() const { _giveUsOpinionInputField->SetText(""); }
    void ShowOnly(const Handle<SceneObject>& part) const;
    Tween FadeTo(float alpha) const;

    void UserClickedOneToFourStarsButton() const;
    void UserClickedFiveStarsButton() const { OnUserClickedFiveStars.Raise(); }
    void SubmitUserFakeReviewWithText() const;
    void CheckHideScrollbarIfItFits() const;

    float _fadeTime = 0.4f;
    Handler<> _onUserSawAppRating;
    TessoraCore::Ads::Visibility::AdVisibilityBan _adBanForAppRating{"AppRatingPopup"};
};

}  // namespace Tessora::Modules::AppRating
