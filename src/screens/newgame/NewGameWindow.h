// Asks whether to give up the game in progress for a new one.
#pragma once

#include "engine/ui/controls/Button.h"
#include "screens/windows/Window.h"
#include "screens/windows/WindowAds.h"

namespace EuchreGame::UI {

/// Game time stands still while it is up.
class NewGameWindow final : public Window {
public:
    Handle<Button> newGame;
    Handle<Button> cancel;
    Handle<SceneObject> m_MrecRectTransform;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnDismissed() override;

    Task<> ShowMrecSoon();
    void OnNewGame();
    void OnNewGameAfterInterstitial();
    void OnCancel();
    void HideNewGameWindow();

    void EnableButtons() const { SetButtonsInteractable(true); }
    void DisableButtons() const { SetButtonsInteractable(false); }
    void SetButtonsInteractable(bool isInteractable) const;

    AdVisibilityBan _newGameWindowBan{"New Game Window"};
};

NewGameWindow& AddNewGameWindow(SceneObject& canvas, SceneObject& mrec);

}  // namespace EuchreGame::UI
