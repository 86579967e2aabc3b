/*
 * Turns each request into one call on the matching window, so that callers need not include the
 * windows' headers. The theme popups are the exception: four requests share one controller and go
 * through `ShowThemes`, which also reports them. The handles are dereferenced without a check, so
 * each must be assigned before its window is asked for.
 */
#include "screens/windows/WindowRegistry.h"

#include "screens/analytics/EuchreAnalytics.h"
#include "screens/menus/names/ChangeNamePopup.h"
#include "screens/menus/settings/SettingsMainPanel.h"
#include "screens/menus/statistics/StatisticsMainPanel.h"
#include "screens/newgame/NewGameWindow.h"
#include "screens/prompts/AskBidPopup.h"
#include "screens/prompts/AskForDiscardPopup.h"
#include "screens/prompts/AskTrumpPopup.h"
#include "screens/prompts/YourTurnPopup.h"
#include "table/themes/pickers/ThemeController.h"

namespace EuchreGame::UI {
namespace {

// Reports the event before the picker opens. The two enums are independent of each other, so the
// caller has to pass a selection and an event that belong together, such as `BACK` with
// `CardBack`; a wrong pair would open one picker and count another.
void ShowThemes(ThemeController& themes, ThemeSelection selection, EuchreSettingsPopup event) {
    EuchreAnalytics::Instance().SendEuchreSettingsEvent(event);
    themes.Show(selection);
}

}  // namespace

void WindowRegistry::ShowBidPopUp(bool isDealerPartner) const {
    askBidPopup->Show(isDealerPartner);
}

void WindowRegistry::ShowTrumpPopup(Suit suit, bool isDealer, bool isDealerPartner) const {
    askTrumpPopup->Show(suit, isDealer, isDealerPartner);
}

void WindowRegistry::ShowDiscardPopup() const {
    askForDiscardPopup->Show();
}

void WindowRegistry::ShowYourTurnPopup() const {
    yourTurnPopup->Show();
}

void WindowRegistry::ShowChangeNamePopup() const {
    changeNamePopup->Show();
}

void WindowRegistry::ShowStatisticsWindow(bool fromSettings) const {
    // `fromSettings` is handed through untouched; the registry itself treats both ways of opening
    // alike.
    statisticsMainPanel->Open(fromSettings);
}

void WindowRegistry::ShowSettingsWindow() const {
    settingsMainPanel->OpenAndResetPosition();
}

void WindowRegistry::ShowNewGameWindow() const {
    newGameWindow->Show();
}

void WindowRegistry::ShowCardsBackThemePopup() const {
    ShowThemes(*themeController, ThemeSelection::BACK, EuchreSettingsPopup::CardBack);
}

void WindowRegistry::ShowCardsFrontThemePopup() const {
    ShowThemes(*themeController, ThemeSelection::FRONT, EuchreSettingsPopup::CardFront);
}

void WindowRegistry::ShowBackgroundsThemePopup() const {
    ShowThemes(*themeController, ThemeSelection::BG, EuchreSettingsPopup::GameBackground);
}

void WindowRegistry::ShowWeeklyThemePopup() const {
    ShowThemes(*themeController, ThemeSelection::WEEKLY, EuchreSettingsPopup::WeeklyTheme);
}

}  // namespace EuchreGame::UI
