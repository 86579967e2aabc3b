/*
 * Shows the player's figures as sections of captioned rows, all driven by one table. OnInitialize
 * makes a row for each table entry and stores it at the same index, and UpdateValues later walks
 * both together to write the texts, hide empty rows and tidy the separators. That happens when the
 * page opens and again after the figures are cleared. While the page is open the game stands still
 * and the footer ad is banned; closing it leads back to settings or to the game, depending on how
 * Open was called.
 */
#include "screens/menus/statistics/StatisticsMainPanel.h"

#include <cmath>
#include <functional>
#include <string_view>

#include "base/text/Format.h"
#include "core/native/NativePopups.h"
#include "core/native/statusbar/StatusBarIos.h"
#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/ui/UiHelper.h"
#include "engine/time/Time.h"
#include "framework/contracts/ads/IAdVisibilityBanManager.h"
#include "framework/modules/Services.h"
#include "game/statistics/StatisticsEuchre.h"
#include "kit/Surfaces.h"
#include "screens/menus/panel/UiParentPanel.h"
#include "screens/menus/settings/SettingsMainPanel.h"
#include "screens/windows/WindowRegistry.h"

namespace EuchreGame::UI {

using namespace Statistics::StatisticsDataHelper;
using Statistics::StatisticsEuchre;
using Tessora::TessoraPlugins::StatusBarManager::StatusBarIos;
using TessoraCore::Services;
using TessoraCore::Ads::Types::AdType;
using TessoraCore::Popups::NativePopups;
using Data = Statistics::StatisticsData;

namespace {

// std::invoke lets Figure name either a data member or a member function without arguments, so
// stored figures and computed totals share this template.
template <auto Figure>
std::string Count(const Data& data) {
    return ToText(std::invoke(Figure, data));
}

// A count and its share of the total: 12 wins with a fraction of 0.6 read "12 (60%)".
template <auto Figure, auto Fraction>
std::string Share(const Data& data) {
    return Count<Figure>(data) + " " + StatisticsMainPanel::GetPercentage(Fraction(data));
}

// A streak of zero gives an empty text, which makes UpdateValues hide the row.
template <auto Figure>
std::string WhileRunning(const Data& data) {
    return data.*Figure > 0 ? Count<Figure>(data) : "";
}

std::string TimePlayed(const Data& data) {
    return StatisticsMainPanel::FormatTime(data.time);
}

struct Figure {
    std::string_view Name;
    std::string_view Caption;
    /// An empty text hides the row.
    std::string (*Value)(const Data&);
    /// A figure that has these opens a section.
    std::string_view Heading{};
    std::string_view Icon{};
};

// The order here is the order on the page, and an entry without a heading joins the section above
// it. The first entry needs a heading, because the rows get their parent only when a section is
// opened.
constexpr Figure Figures[] = {
    {"timeValue", "Time Played", TimePlayed, "Time Played", "icons/clock"},

    {"gamesWinValue", "Games Won", Share<&Data::gamesWin, GetGamesWinPercentage>, "Games", "icons/trophy"},
    {"gamesLossValue", "Games Lost", Share<&Data::gamesLoss, GetGamesLossPercentage>},
    {"gamesTotalValue", "Games Total", Count<&Data::TotalGames>},

    {"streakWinValue", "Longest Winning Streak", Count<&Data::streakWin>, "Streaks", "icons/flame"},
    {"streakLossValue", "Longest Losing Streak", Count<&Data::streakLoss>},
    {"streakWinCurrentValue", "Current Winning Streak", WhileRunning<&Data::streakCurrentWin>},
    {"streakLossCurrentValue", "Current Losing Streak", WhileRunning<&Data::streakCurrentLoss>},

    {"handsWinValue", "Hands Won", Share<&Data::roundsWin, GetHandsWinPercentage>, "Hands", "icons/cards"},
    {"handsLossValue", "Hands Lost", Share<&Data::roundsLoss, GetHandsLossPercentage>},
    {"handsTotalValue", "Hands Total", Count<&Data::TotalRounds>},

    {"tricksWinValue", "Tricks Won", Share<&Data::tricksWin, GetTricksWinPercentage>, "Tricks", "icons/star"},
    {"tricksLossValue", "Tricks Lost", Share<&Data::tricksLoss, GetTricksLossPercentage>},
    {"tricksTotalValue", "Tricks Total", Count<&Data::TotalTricks>},

    {"trumpCallsWinValue", "Trump Calls Won", Share<&Data::trumpCallsWin, GetTrumpCallsWinPercentage>, "Trump Calls",
     "icons/spade"},
    {"trumpCallsLossValue", "Trump Calls Lost", Share<&Data::trumpCallsLoss, GetTrumpCallsLossPercentage>},
    {"trumpCallsTotalValue", "Trump Calls Total", Count<&Data::TotalTrumpCalls>},

    {"lonersWinValue", "Loners Won", Share<&Data::lonersWin, GetLonersWinPercentage>, "Loners", "icons/person"},
    {"lonersLossValue", "Loners Lost", Share<&Data::lonersLoss, GetLonersLossPercentage>},
    {"lonersTotalValue", "Loners Total", Count<&Data::TotalLoners>},

    {"euchresLossValue", "Times Euchred", Count<&Data::euchresLoss>, "Miscellaneous", "icons/chart"},
    {"tricks5WinValue", "Took all 5 Tricks", Count<&Data::tricks5Win>},
    {"tricks5LossValue", "Lost All 5 Tricks", Count<&Data::tricks5Loss>},
};

/// The section's own edge takes the place of the separator after its last row.
void TrimSeparators(const SceneObject& section) {
    Handle<SceneObject> last;
    // The search includes hidden rows and then asks for the row's own flag, so it works even while
    // the page around it is hidden. The heading counts as a row and stays shown, so a last row is
    // found even if all the figures are hidden. With no streak running, the last one under Streaks
    // is Longest Losing Streak.
    for (const UiLabel* row : section.FindAllBelow<UiLabel>(Inactive::Include)) {
        if (row->Object().IsActiveSelf()) last = row->Separator;
    }
    last->SetActive(false);
}

}  // namespace

void StatisticsMainPanel::OnInitialize() {
    for (const Figure& figure : Figures) {
        if (!figure.Heading.empty()) {
            ParentPanel->SetElementsParent(Kit::AddSection(*parent));
            ParentPanel->AddLabelStatistics(std::string(figure.Heading), Sprite::Load(figure.Icon));
        }
        UiLabelText& row = ParentPanel->AddLabelText(std::string(figure.Caption), "");
        // Set straight after the row is made, because the row reads it once, in its OnStart.
        row.m_TweakTabletTextPositionStatistics = true;
        row.Text->Object().SetName(std::string(figure.Name));
        _values.emplace_back(row);
    }
    Close();
}

void StatisticsMainPanel::Open(bool cameFromSettings) {
    m_CameInFromSettings = cameFromSettings;
    if (!DeviceData::IsPortrait()) UiHelper::Activate(*m_WholeScreenTabletBackButton);
    ParentPanel->Open();
    ParentPanel->EnableBackButton();
}

void StatisticsMainPanel::OnOpen() {
    UpdateValues();
    StatusBarIos::SetStatusBarStyle(StatusBarIos::StatusBarStyles::UIStatusBarStyleDefault);
    Services::AdVisibilityBanManager()->AddBan(AdType::Footer, _statisticsBan);
    Time::SetScale(0);
}

void StatisticsMainPanel::OnClose() {
    // Time and the ban are put back before Close, which may open settings. In the other order, the
    // reset would let the game run behind the settings page.
    Time::SetScale(1);
    Services::AdVisibilityBanManager()->RemoveBan(AdType::Footer, _statisticsBan);
    Close();
}

void StatisticsMainPanel::Close() {
    UiHelper::Deactivate(*m_WholeScreenTabletBackButton);
    // The panel puts its pages away without calling OnClose, so this does not lead back into
    // OnClose above.
    ParentPanel->Close();
    // Settings sets the status bar for itself when it opens, so the light style below is left for
    // the return to the game.
    if (m_CameInFromSettings) return WindowRegistry::Instance()->settingsMainPanel->OpenAndResetPosition();
    StatusBarIos::SetStatusBarStyle(StatusBarIos::StatusBarStyles::UIStatusBarStyleLightContent);
}

void StatisticsMainPanel::OnCustomButtonClick() {
    const auto clear = [this] {
        StatisticsEuchre::Instance()->Clear();
        // The page stays open after clearing, so the rows have to be filled again at once.
        UpdateValues();
    };
    NativePopups::Question("Clear", "Do you want to clear statistics?", "Yes", {this, clear}, "No");
}

void StatisticsMainPanel::UpdateValues() {
    const Data& data = StatisticsEuchre::Instance()->CurrentData();
    for (std::size_t i = 0; i < _values.size(); ++i) {
        const std::string value = Figures[i].Value(data);
        _values[i]->Text->SetText(value);
        // Showing a row also shows its separator, which brings back the one trimmed last time. The
        // trimming therefore has to come after this loop.
        _values[i]->SetShown(!value.empty());
    }
    // Each child of the parent is taken for a section with at least one shown row that has a
    // separator. Anything else placed there would leave TrimSeparators with an empty handle.
    for (const SceneObject* section : parent->Children()) TrimSeparators(*section);
}

std::string StatisticsMainPanel::FormatTime(std::uint64_t timePlayedInSeconds) {
    // Minutes are not carried into hours: 65 seconds read 01:05, and 3725 seconds read 62:05.
    return Format("{0:D2}:{1:D2}", timePlayedInSeconds / 60, timePlayedInSeconds % 60);
}

// Takes a fraction from 0 to 1. Not-a-number, as zero divided by zero gives when nothing has been
// played, reads (0%).
std::string StatisticsMainPanel::GetPercentage(float value) {
    // Seven digits are all that a float holds: with more, three fifths would read 60.0.
    const std::string number = fmt::format("{:.7g}", std::isnan(value) ? 0 : value * 100);
    // Four characters are kept, the point included, and the rest is cut without rounding: two
    // thirds give 66.66667 and read (66.6%), while a whole share reads (100%).
    return Format("({0}%)", number.substr(0, 4));
}

}  // namespace EuchreGame::UI
