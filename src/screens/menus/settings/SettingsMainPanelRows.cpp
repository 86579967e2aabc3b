/*
 * Builds the rows of the settings page from top to bottom and ties them to the windows, pages,
 * services and options behind them. OnInitialize calls the five row builders in turn, and the
 * order of the calls inside them is the order in which rows are added. Rows whose look changes
 * later are kept in member handles for the refresh methods, while the rest are left to the panel.
 * AddLink, AddPageLink and AddSwitch wrap the panel's own builders and add the icon.
 */
#include <utility>

#include "core/localization/LocalizationController.h"
#include "core/native/NativePopups.h"
#include "core/utilities/ui/UiHelper.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "framework/contracts/adsreminder/IPersonalizedAdsReminder.h"
#include "framework/contracts/debugmenu/IDebugMenuController.h"
#include "framework/contracts/share/IShareManager.h"
#include "framework/contracts/support/ICustomerSupport.h"
#include "framework/modules/Services.h"
#include "rules/hooks/Wiring.h"
#include "screens/menus/panel/UiParentPanel.h"
#include "screens/menus/settings/SettingsMainPanel.h"
#include "screens/promotion/IMoreGames.h"
#include "screens/windows/WindowRegistry.h"
#include "table/sounds/Sounds.h"
#include "table/themes/CardsFrontTheme.h"

namespace EuchreGame::UI {

using TessoraCore::Services;
using Trelvok::Localization::Core::LocalizationController;

namespace {

void ShowAttentionTextForChangesThatWillOccurAfterGame() {
    TessoraCore::Popups::NativePopups::Notify("Attention", "Changes will take place after a new game.", "OK");
}

/// The developer menu counts these requests, and decides for itself whether to open.
void OpenDebugMenu() {
    Services::TestDevice()->Open();
}

}  // namespace

void SettingsMainPanel::AddMoreGamesRow() {
    IMoreGames& moreGames = Wired<IMoreGames>();
    // The picture is left empty because OnOpen has it refreshed. The panel's onClick has to return
    // a sprite, so it is left empty too and the tap is attached separately below.
    _moreGamesButton = ParentPanel->AddButtonImage("More Games", {}, {}, true, true);
    _moreGamesButton->AddIcon("apps");
    _moreGamesButton->Button->OnClick.Add(this, &SettingsMainPanel::OpenMiniStore);
    _moreGamesButton->SetShown(moreGames.IsAvailable());

    // These two listen to the store itself and not to this row, so they also pause and resume the
    // game when the store is opened from elsewhere.
    moreGames.OnMiniStoreOpen.Add(this, [] { Time::SetScale(0); });
    moreGames.OnMiniStoreClose.Add(this, &SettingsMainPanel::GoBackToSettingsIfOpenedMiniStoreFromIt);
}

void SettingsMainPanel::AddLeadingRows() {
    const auto openStatistics = [this] {
        WindowRegistry::Instance()->ShowStatisticsWindow(true);
        // The statistics page pauses the game and shows a whole-screen back button too, so both
        // are left as they are.
        Close(false, false);
    };
    AddLink("Share With Friends", "share", [] { Services::ShareManager()->Share(); });
    AddLink("Statistics", "chart", {this, openStatistics});
    AddPageLink("Rules", "book", *m_RulesPanel);
}

void SettingsMainPanel::AddGameplayRows() {
    // Makes a handler for any yes-or-no rule, with the field to write given as a pointer to
    // member. For the loner switch, rule points to ApplyCanadianLonerNextRound, and a tap stores
    // the new value there.
    const auto changeForNextGame = [this](bool Configurations::* rule) {
        return Handler<bool>(this, [this, rule](bool isOn) {
            ShowAttentionTextForChangesThatWillOccurAfterGame();
            (*configs).*rule = isOn;
        });
    };
    m_StickToTheDealerToggle =
        AddSwitch("Stick to the Dealer", "flag", changeForNextGame(&Configurations::ApplyStickToTheDealerNextRound));
    m_CanadianLonerToggle =
        AddSwitch("Canadian Loner", "person", changeForNextGame(&Configurations::ApplyCanadianLonerNextRound));
    m_ShowWinningCardToggle =
        AddSwitch("Show Winning Card", "trophy", {this, &SettingsMainPanel::OnShowWinningCardTableToggleChanged});
    m_ShowTrumpsOnHandToggle =
        AddSwitch("Show Trump Cards", "spade", {this, &SettingsMainPanel::OnToggleShowTrumpsOnPlayerHand});
}

void SettingsMainPanel::AddThemeRows() {
    // Gives a theme row its icon and a tap that shows the picker and then closes settings with the
    // time scale untouched. The popup is passed as a pointer to a WindowRegistry method, so one
    // lambda serves the three rows.
    const auto leadToPicker = [this](const UiButton& row, const char* icon, void (WindowRegistry::*show)() const) {
        row.AddIcon(icon);
        row.Button->OnClick.Add(this, [this, show] {
            ((*WindowRegistry::Instance()).*show)();
            Close(false, true);
        });
    };
    _cardsFrontButton =
        ParentPanel->AddButtonImage("Cards Front", CardsFrontTheme::Instance()->GetCardSet().ThumbNail(), {});
    leadToPicker(*_cardsFrontButton, "cards", &WindowRegistry::ShowCardsFrontThemePopup);
    // Starts without a picture, as RefreshThumbnails sets one when the page opens.
    _cardsBackButton = ParentPanel->AddButtonMultiple("Cards Back", {}, {});
    leadToPicker(*_cardsBackButton, "card-back", &WindowRegistry::ShowCardsBackThemePopup);
    _backgroundsButton = ParentPanel->AddButtonImage("Backgrounds", {}, {});
    leadToPicker(*_backgroundsButton, "image", &WindowRegistry::ShowBackgroundsThemePopup);
    AddLink("Weekly Event", "calendar", {this, &SettingsMainPanel::OpenWeeklyEvent});
}

void SettingsMainPanel::AddTrailingRows() {
    const auto switchSound = [this](bool isOn) {
        Sounds::Instance()->SetSound(isOn);
        // SetSound takes effect at once, and the stored value is what the switch is loaded from at
        // the next opening.
        configs->HasSounds = isOn;
    };
    const auto openNames = [this] {
        WindowRegistry::Instance()->ShowPlayersNamesPopup();
        Close(true, true);
    };
    m_SoundToggle = AddSwitch("Sounds", "sound", {this, switchSound});
    AddLink("Players Names", "people", {this, openNames});

    // The indicator starts hidden. OnEnable decides whether the row and its indicator are shown.
    _personalizedSettingsButton = ParentPanel->AddButtonWithIndicator(
        LocalizationController::Get("ts_personalize_ads_reminder_setting_button_text", "Improve ADS"),
        [] { Services::PersonalizedAdsReminder()->OpenOsSettings(); }, false);
    _personalizedSettingsButton->AddIcon("star");

    AddLink("Contact Us", "mail", [] { Services::CustomerSupport()->OpenContactUs(); });
    AddPageLink("Legal", "shield", *m_LegalMenu);
    // The last row, so no separator follows it. AddVersion takes no handler, hence the one
    // attached here.
    ParentPanel->AddVersion("Version " + Application::Facts().Version, false).Button->OnClick.Add(OpenDebugMenu);
}

UiButton& SettingsMainPanel::AddLink(const char* caption, const char* icon, Handler<> onClick) {
    UiButton& row = ParentPanel->AddButton(caption, std::move(onClick));
    row.AddIcon(icon);
    return row;
}

void SettingsMainPanel::AddPageLink(const char* caption, const char* icon, UiMenu& page) {
    // The link is made with an empty handler because the real one needs the row's button, which
    // exists only once the row does.
    const Handle<Button> button = AddLink(caption, icon, {}).Button;
    // The button and the page are captured as handles by value, since the local variable and the
    // reference parameter end with this call while the tap comes later.
    button->OnClick.Add(this, [this, button, target = Handle<UiMenu>(page)] {
        // Switched off before the push, so a second tap during the slide cannot push the page
        // twice. PushMenu is given the button to switch it on again.
        UiHelper::Disable(*button);
        ParentPanel->PushMenu(*target, button);
    });
}

UiToggle& SettingsMainPanel::AddSwitch(const char* caption, const char* icon, Handler<bool> onChanged) {
    // The false is a placeholder until SetUiTogglesFromSavedData loads the stored value.
    UiToggle& row = ParentPanel->AddToggle(caption, false, std::move(onChanged));
    row.AddIcon(icon);
    return row;
}

}  // namespace EuchreGame::UI
