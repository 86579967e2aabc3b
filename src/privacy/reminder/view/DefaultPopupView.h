// The reminder's popup.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "privacy/reminder/view/APopupView.h"
#include "privacy/reminder/view/PopupAnimation.h"
#include "privacy/reminder/view/SettingsView.h"

namespace Tessora::Modules::PersonalizedAdsReminder::View {

/// `OnExitClicked` is raised only after the outro.
class DefaultPopupView final : public APopupView {
public:
    // Passes both on to settingsView, which must be set by then.
    void SetAppInfo(Sprite appIcon, std::string appName) override;

    // BuildReminderPopup fills these handles. They must be set before the view is enabled and
    // started, as both steps use them.
    Handle<Animation::APopupAnimation> personalizedAdsPopupAnimation;
    Handle<Button> exitButton;
    Handle<Button> turnItOnButton;
    Handle<Canvas> canvasScaler;
    Handle<Animation::SettingsView> settingsView;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void PlayOutro() { personalizedAdsPopupAnimation->PlayOutroAnimation(); }
    // Plays no outro: the popup goes when the listener removes it.
    void GoToSettings() { OnGoToSettingsClicked.Raise(); }
    void AdjustCanvas();
};

// Adds the view and the animation to the root, and builds the parts they point at.
void BuildReminderPopup(SceneObject& root);

}  // namespace Tessora::Modules::PersonalizedAdsReminder::View
