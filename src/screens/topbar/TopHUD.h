// The bar above the table, whose buttons open the menus and the new-game window.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace EuchreGame::UI {

class TopHUD final : public Component {
public:
    static constexpr float AMOUNT_TO_FIX_MREC = 70;

    /// A tap on the bar switches its buttons off; whatever that opened switches them on again.
    void SetTopHUDButtonsInteractableStateTo(bool state) const;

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
    void OnStart() override { StartRoutine(AdjustOnceLaidOut()); }
    void OnDisable() override;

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
