// The legal page: the terms, the privacy policy, the consent to targeted ads and the deletion of the account.
#pragma once

#include "screens/menus/panel/UiMenu.h"
#include "screens/menus/panel/UiToggle.h"

namespace EuchreGame::UI {

class LegalUi final : public UiMenu {
public:
    /// Shown where the app itself asks about targeted ads.
    Handle<SceneObject> targetedAdsVisual;
    /// Only shows the answer. Taps go to the button over it, which may ask before it changes anything.
    Handle<UiToggle> m_Toggle;
    Handle<Button> m_HiddenButton;

    /// Shown where the consent platform asks.
    Handle<SceneObject> consentButtonVisual;
    Handle<Button> consentFormShowButton;

    Handle<Button> privacy;
    Handle<Button> terms;
    Handle<Button> deleteAccountButton;

private:
    void OnInitialize() override;
    void FollowAdsConsent();
};

}  // namespace EuchreGame::UI
