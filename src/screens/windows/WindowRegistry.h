// Where the seats, the top bar and the menus find the windows that they open.
#pragma once

#include "core/utilities/SceneSingleton.h"
#include "rules/cards/Suit.h"

namespace EuchreGame {
class ThemeController;
}  // namespace EuchreGame

namespace EuchreGame::UI {

class AskBidPopup;
class AskForDiscardPopup;
class AskTrumpPopup;
class ChangeNamePopup;
class NewGameWindow;
class SettingsMainPanel;
class StatisticsMainPanel;
class YourTurnPopup;

/// Every call returns at once. A prompt's answer goes to the `GameController`.
class WindowRegistry final : public SceneSingleton<WindowRegistry> {
public:
    void ShowBidPopUp(bool isDealerPartner) const;
    /// `suit` is the one that was turned down.
    void ShowTrumpPopup(Suit suit, bool isDealer, bool isDealerPartner) const;
    void ShowDiscardPopup() const;
    void ShowYourTurnPopup() const;

    void ShowNewGameWindow() const;

    void ShowChangeNamePopup() const;
    void ShowPlayersNamesPopup() const { ShowChangeNamePopup(); }
    void ShowStatisticsWindow(bool fromSettings) const;
    void ShowSettingsWindow() const;

    void ShowCardsBackThemePopup() const;
    void ShowCardsFrontThemePopup() const;
    void ShowBackgroundsThemePopup() const;
    void ShowWeeklyThemePopup() const;

    Handle<AskBidPopup> askBidPopup;
    Handle<AskForDiscardPopup> askForDiscardPopup;
    Handle<AskTrumpPopup> askTrumpPopup;
    Handle<YourTurnPopup> yourTurnPopup;
    Handle<ChangeNamePopup> changeNamePopup;
    Handle<ThemeController> themeController;
    Handle<NewGameWindow> newGameWindow;
    Handle<SettingsMainPanel> settingsMainPanel;
    Handle<StatisticsMainPanel> statisticsMainPanel;
};

}  // namespace EuchreGame::UI
