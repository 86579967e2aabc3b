/*
 * Opens and closes the settings page, brings its switches and thumbnails up to date, and carries
 * out the options that need more than a stored value. OnInitialize builds the rows first, because
 * the later steps work through the row handles it fills. Open raises a shared flag, bans ads and
 * loads the switches, and Close takes the flag and the ban back. The two highlight options also
 * repaint cards that are already in view, so a change shows without waiting for the next card.
 */
#include "screens/menus/settings/SettingsMainPanel.h"

#include <utility>

#include "base/Global.h"
#include "core/native/NativePopups.h"
#include "core/native/statusbar/StatusBarIos.h"
#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/ui/UiHelper.h"
#include "engine/time/Time.h"
#include "framework/contracts/ads/VisibilityBanExtensions.h"
#include "framework/contracts/adsreminder/IPersonalizedAdsReminder.h"
#include "framework/modules/Services.h"
#include "game/data/GameData.h"
#include "rules/hooks/Wiring.h"
#include "screens/analytics/EuchreAnalytics.h"
#include "screens/menus/panel/UiParentPanel.h"
#include "screens/promotion/IMoreGames.h"
#include "screens/windows/WindowRegistry.h"
#include "table/cards/CardViewRegistry.h"
#include "table/themes/BackgroundTheme.h"
#include "table/themes/CardsBackTheme.h"
#include "table/themes/CardsFrontTheme.h"
#include "table/tricks/TableSlotView.h"
#include "table/weekly/ThemeOverrider.h"

namespace EuchreGame::UI {

using Tessora::TessoraPlugins::StatusBarManager::StatusBarIos;
using TessoraCore::Services;

namespace {

// Held in Global and not in the panel, so the static AppInSettings can answer without an instance.
struct SettingsState {
    bool IsOpen = false;
};

// Gives null both when there is no GameData and when it holds no game, so callers have one check
// to make.
std::shared_ptr<const Game> RunningGame() {
    const auto data = GameData::Instance();
    return data ? data->GetGame() : nullptr;
}

}  // namespace

bool SettingsMainPanel::AppInSettings() {
    return Global<SettingsState>::Get().IsOpen;
}

void SettingsMainPanel::OnInitialize() {
    ParentPanel->SetElementsParent(*parent);
    AddMoreGamesRow();
    AddLeadingRows();
    AddGameplayRows();
    AddThemeRows();
    AddTrailingRows();
    Close(true, true);
}

void SettingsMainPanel::OnEnable() {
    // The row is made in OnInitialize, so there is nothing to update if this runs earlier.
    if (!_personalizedSettingsButton) return;
    const auto reminder = Services::PersonalizedAdsReminder();
    const bool isShown = reminder->ShouldShowSettingButton();
    _personalizedSettingsButton->EnableSettingsButton(isShown);
    if (isShown) _personalizedSettingsButton->EnableIndicator(reminder->ShouldShowIndicator());
}

void SettingsMainPanel::OpenAndResetPosition() {
    // Statistics comes back to settings through here. The return from the mini store calls Open
    // directly and skips this reset.
    _scrollRect->SetVerticalPosition(1);
    Open();
}

void SettingsMainPanel::Open() {
    UiMenu::Open();
    Global<SettingsState>::Get().IsOpen = true;
    AddSettingsBan(*Services::AdVisibilityBanManager());
    SetUiTogglesFromSavedData();
    // Close hides this button without asking for the orientation, so a turn of the device while
    // the page is open does not leave it behind.
    if (!DeviceData::IsPortrait()) UiHelper::Activate(*m_WholeScreenTabletBackButton);
}

void SettingsMainPanel::OnOpen() {
    StatusBarIos::SetStatusBarStyle(StatusBarIos::StatusBarStyles::UIStatusBarStyleDefault);
    // The theme pickers are reached from this page, so the pictures may be out of date by the time
    // it opens again.
    RefreshThumbnails();
    Wired<IMoreGames>().RefreshIcon(*_moreGamesButton->Image);
    EuchreAnalytics::Instance().EventScreenChange(AppScreen::Settings);
}

// Callers that lead to another screen show that screen first and call this afterwards. Resetting
// the time scale here would then undo the new screen's pause, which is why they can pass false.
void SettingsMainPanel::Close(bool resetTimeScaleToNormal, bool disableWholeScreenButton) {
    if (disableWholeScreenButton) UiHelper::Deactivate(*m_WholeScreenTabletBackButton);
    if (resetTimeScaleToNormal) Time::SetScale(1);
    StatusBarIos::SetStatusBarStyle(StatusBarIos::StatusBarStyles::UIStatusBarStyleLightContent);
    ParentPanel->Close();
    Global<SettingsState>::Get().IsOpen = false;
    RemoveSettingsBan(*Services::AdVisibilityBanManager());
}

void SettingsMainPanel::SetUiTogglesFromSavedData() {
    const auto game = RunningGame();
    if (!game) return;
    // The switches are set silently. Otherwise opening the page could run their handlers, which
    // show the notice about the next game and send analytics as if the player had tapped.
    m_StickToTheDealerToggle->SetDefaultValue(game->Configs().ApplyStickToTheDealerNextRound, false);
    m_CanadianLonerToggle->SetDefaultValue(game->Configs().ApplyCanadianLonerNextRound, false);
    m_ShowWinningCardToggle->SetDefaultValue(configs->ShowTrickWinningHighlightOntable, false);
    m_ShowTrumpsOnHandToggle->SetDefaultValue(configs->ShowTrumpHighlight, false);
    m_SoundToggle->SetDefaultValue(configs->HasSounds, false);
}

void SettingsMainPanel::RefreshThumbnails() {
    _cardsFrontButton->Image->SetSprite(CardsFrontTheme::Instance()->GetCardSet().ThumbnailSettingsMainMenu());
    _cardsBackButton->SetImages(CardsBackTheme::Instance()->GetCardBackSprite());
    _backgroundsButton->Image->SetSprite(BackgroundTheme::Instance()->GetBackgroundSpriteThumbnail());
}

void SettingsMainPanel::OpenMiniStore() {
    Close(true, true);
    // Has to be set before the store opens, because the handler for the store's closing reads it
    // to choose where to go.
    m_OpenedMiniStoreFromSettings = true;
    Wired<IMoreGames>().OpenMiniStore("Settings");
}

void SettingsMainPanel::GoBackToSettingsIfOpenedMiniStoreFromIt() {
    // Reading the flag also clears it, so a store opened later from elsewhere lets the game run on
    // instead of opening settings. On the way back to settings the time scale is left alone.
    if (std::exchange(m_OpenedMiniStoreFromSettings, false)) return Open();
    Time::SetScale(1);
}

void SettingsMainPanel::OpenWeeklyEvent() {
    const CardsBackTheme& backs = *CardsBackTheme::Instance();
    // Weekly backs are counted from the end of the default ones, and the week index is one higher
    // than that position. With 10 default backs, back 12 is at weekly position 2 and matches week
    // index 3. Back 4 gives -6, which matches no week from 1 up.
    const int weeklyPosition = backs.GetIndex() - backs.GetDatabase().GetDefaultSpritesCount();
    if (weeklyPosition == ThemeOverrider::GetCurrentWeekIndex() - 1) {
        return TessoraCore::Popups::NativePopups::Notify("The weekly event is already activated");
    }
    WindowRegistry::Instance()->ShowWeeklyThemePopup();
    Close(false, true);
}

void SettingsMainPanel::OnShowWinningCardTableToggleChanged(bool showWinningCards) {
    configs->ShowTrickWinningHighlightOntable = showWinningCards;
    EuchreAnalytics::Instance().SendWinningCardSettingToggle(showWinningCards);

    // Each step may be missing: the game, its round or the round's trick. The option is stored and
    // reported by then, and just the repainting is skipped.
    const auto game = RunningGame();
    const ConstRoundPtr round = game ? game->History().GetCurrentRound() : nullptr;
    const ConstTrickPtr trick = round ? round->GetCurrentTrick() : nullptr;
    if (!trick) return;
    for (const Turn& turn : trick->Turns) {
        if (showWinningCards) {
            TableSlotView::ChangeColorOfCardBasedOnTurn(turn);
        } else {
            CardViewRegistry::Instance()->GetCard(turn.PlayedCard)->SetColor(Color::White());
        }
    }
}

void SettingsMainPanel::OnToggleShowTrumpsOnPlayerHand(bool showTrumpsOnhand) {
    configs->ShowTrumpHighlight = showTrumpsOnhand;
    EuchreAnalytics::Instance().SendTrumpCardSettingsToggleEvent(showTrumpsOnhand);

    const auto game = RunningGame();
    // Without dealt hands there is none to ask for at the bottom seat, so the check comes before
    // GetHand.
    if (!game || game->Hands().empty()) return;
    for (const ConstCardPtr& card : HandHelper::GetAllCards(game->GetHand(Seat::Bottom))) {
        CardView& view = *CardViewRegistry::Instance()->GetCard(card);
        if (showTrumpsOnhand) {
            view.SetColorBasedOnCardCurrentInteractableState();
        } else {
            // Switching off has to undo both marks, the tint and the highlight.
            view.SetColor(Color::White());
            view.DisableHighlight();
        }
    }
}

}  // namespace EuchreGame::UI
