// The bar above the table, whose buttons open the menus and the new-game window.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "screens/topbar/TopBarCovers.h"

namespace EuchreGame::UI {

class TopHUD final : public Component {
public:
    static constexpr float AMOUNT_TO_FIX_MREC = 70;

    void AdjustTopHudForOrientationsAndPhones();

    Handle<Button> statistics;
    Handle<Button> newGame;
    Handle<Button> settings;
    Handle<Button> m_MoreGamesButton;
    Handle<Image> settingsIndicator;
    Handle<Image> m_TopHudBackground;
    /// The medium rectangle's place, which moves down with the bar.
    Handle<SceneObject> m_Mrec;
    float m_NewGameButtonTabletPositionFix = -153;
    float m_SettingsButtonTabletPositionFix = 61.5f;
    float m_StatisticsButtonTabletPositionFix = 162;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// Its buttons are out of reach, and dimmed, for as long as anything covers the bar (`TopBarCovers`).
    void SetTopHUDButtonsInteractableStateTo(bool state) const;
    void FollowCovers() const { SetTopHUDButtonsInteractableStateTo(!TopBarCovers::IsCovered()); }
    void FollowPickers() const;

    void OnPressStatistics() const;
    void OnPressNewGame() const;
    void OnPressSettings() const;

    Task<> AdjustOnceLaidOut();
    void AdjustTopBarElementsForTablet() const;
    void AdjustMrecForLongPhones();

    void ChangeBackground(Sprite background, Sprite topHud, int index) const;
    static void ShowAdIfNotOnSettings();

    void HandleNotificationVisibility();
    void SetNotificationVisibility(bool isVisible) const { settingsIndicator->Object().SetActive(isVisible); }
    void EnableNotification() const { SetNotificationVisibility(true); }

    int _mrecFixes = 0;
};

}  // namespace EuchreGame::UI
