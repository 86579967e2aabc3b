// The settings page: the game's options, and the way to every other menu.
#pragma once

#include <memory>

#include "engine/ui/controls/ScrollView.h"
#include "rules/configs/Configurations.h"
#include "screens/menus/panel/UiMenu.h"
#include "screens/menus/panel/UiRows.h"
#include "screens/menus/panel/UiToggle.h"

namespace EuchreGame::UI {

/// The first page of its panel. While it is open the game is paused, and the footer and rectangle ads are banned.
class SettingsMainPanel final : public UiMenu {
public:
    std::shared_ptr<Configurations> configs;
    /// Where the rows go.
    Handle<SceneObject> parent;
    Handle<ScrollView> _scrollRect;
    Handle<UiMenu> m_LegalMenu;
    Handle<UiMenu> m_RulesPanel;
    /// Shown in landscape only.
    Handle<Button> m_WholeScreenTabletBackButton;

    static bool AppInSettings();

    void Open() override;
    void OpenAndResetPosition();
    /// Time stays at a stand when the next screen keeps the game paused.
    void Close(bool resetTimeScaleToNormal, bool disableWholeScreenButton);

    void OnOpen() override;

private:
    void OnEnable() override;
    void OnInitialize() override;
    void OnCustomButtonClick() override { Close(true, true); }

    void AddMoreGamesRow();
    void AddLeadingRows();
    void AddGameplayRows();
    void AddThemeRows();
    void AddTrailingRows();
    UiButton& AddLink(const char* caption, const char* icon, Handler<> onClick);
    void AddPageLink(const char* caption, const char* icon, UiMenu& page);
    UiToggle& AddSwitch(const char* caption, const char* icon, Handler<bool> onChanged);

    void SetUiTogglesFromSavedData();
    void RefreshThumbnails();

    void OpenMiniStore();
    void GoBackToSettingsIfOpenedMiniStoreFromIt();
    void OpenWeeklyEvent();
    void OnShowWinningCardTableToggleChanged(bool showWinningCards);
    void OnToggleShowTrumpsOnPlayerHand(bool showTrumpsOnhand);

    Handle<UiButtonImage> _moreGamesButton;
    Handle<UiButtonMultiple> _cardsBackButton;
    Handle<UiButtonImage> _cardsFrontButton;
    Handle<UiButtonImage> _backgroundsButton;
    Handle<UiButtonWithIndicator> _personalizedSettingsButton;
    Handle<UiToggle> m_CanadianLonerToggle;
    Handle<UiToggle> m_StickToTheDealerToggle;
    Handle<UiToggle> m_ShowTrumpsOnHandToggle;
    Handle<UiToggle> m_ShowWinningCardToggle;
    Handle<UiToggle> m_SoundToggle;
    bool m_OpenedMiniStoreFromSettings = false;
};

}  // namespace EuchreGame::UI
