/*
 * Lists the stored statistics as rows of caption and value, all driven by one table that pairs
 * each caption with a function that reads its figure. AddTo builds the rows once, in table order,
 * and keeps the value labels; OnShow later fills them by index from the current data. The two have
 * to agree on the order: label i belongs to table entry i.
 */
#include "screens/menus/statistics/StatisticsWindow.h"

#include <functional>
#include <string>
#include <string_view>

#include "base/text/Format.h"
#include "game/statistics/StatisticsEuchre.h"
#include "kit/Surfaces.h"
#include "screens/menus/panel/RowTemplates.h"
#include "screens/windows/WindowFrame.h"

namespace EuchreGame::UI {

using Data = Statistics::StatisticsData;

namespace {

// Value is a plain function pointer and the texts are views of literals, so the table can be built
// at compile time.
struct Figure {
    std::string_view Name;
    std::string_view Caption;
    std::string (*Value)(const Data&);
};

// std::invoke takes a pointer to a data member or to a member function alike, so the table needs
// no separate kind of entry for either.
template <auto Member>
std::string Count(const Data& data) {
    return ToText(std::invoke(Member, data));
}

// An entry added here gets its row and its refresh without further code, and its place here is its
// place on screen.
constexpr Figure Figures[] = {
    {"gamesWinValue", "Games won", Count<&Data::gamesWin>},
    {"gamesLossValue", "Games lost", Count<&Data::gamesLoss>},
    {"gamesTotalValue", "Games", Count<&Data::TotalGames>},
    {"steakWinValue", "Longest winning streak", Count<&Data::streakWin>},
    {"steakLossValue", "Longest losing streak", Count<&Data::streakLoss>},
    {"steakWinCurrentValue", "Current winning streak", Count<&Data::streakCurrentWin>},
    {"steakLossCurrentValue", "Current losing streak", Count<&Data::streakCurrentLoss>},
    {"handsWinValue", "Hands won", Count<&Data::roundsWin>},
    {"handsLossValue", "Hands lost", Count<&Data::roundsLoss>},
    {"handsTotalValue", "Hands", Count<&Data::TotalRounds>},
    {"tricksWinValue", "Tricks won", Count<&Data::tricksWin>},
    {"tricksLossValue", "Tricks lost", Count<&Data::tricksLoss>},
    {"tricksTotalValue", "Tricks", Count<&Data::TotalTricks>},
    {"trumpCallsWinValue", "Trump calls won", Count<&Data::trumpCallsWin>},
    {"trumpCallsLossValue", "Trump calls lost", Count<&Data::trumpCallsLoss>},
    {"trumpCallsTotalValue", "Trump calls", Count<&Data::TotalTrumpCalls>},
    {"lonersWinValue", "Loners won", Count<&Data::lonersWin>},
    {"lonersLossValue", "Loners lost", Count<&Data::lonersLoss>},
    {"lonersTotalValue", "Loners", Count<&Data::TotalLoners>},
    {"euchresWinValue", "Euchres won", Count<&Data::euchresWin>},
    {"euchresLossValue", "Euchres lost", Count<&Data::euchresLoss>},
    {"euchresTotalValue", "Euchres", Count<&Data::TotalEuchres>},
    {"tricks4WinValue", "Four-trick hands won", Count<&Data::tricks4Win>},
    {"tricks4LossValue", "Four-trick hands lost", Count<&Data::tricks4Loss>},
    {"tricks4TotalValue", "Four-trick hands", Count<&Data::Total4Tricks>},
    {"tricks5WinValue", "Five-trick hands won", Count<&Data::tricks5Win>},
    {"tricks5LossValue", "Five-trick hands lost", Count<&Data::tricks5Loss>},
    {"tricks5TotalValue", "Five-trick hands", Count<&Data::Total5Tricks>},
    {"timeValue", "Seconds played", Count<&Data::time>},
};

}  // namespace

StatisticsWindow& StatisticsWindow::AddTo(SceneObject& parent) {
    auto& window = AddWindow<StatisticsWindow>(parent, Backdrop::Blocking);
    SceneObject& panel = Kit::AddPanel(*window.content);
    Kit::AddText(panel, "Statistics", Kit::TextRole::Title, TextAlign::Center);

    ScrollView& list = Kit::AddScrollList(panel);
    // With the height fixed, more rows make the list scroll further instead of making the panel
    // taller.
    Kit::FixHeight(list.Object(), 400);
    for (const Figure& figure : Figures) {
        const UiLabelText& row = RowTemplates::LabelTextTemplate(*list.Content);
        row.Label->SetText(std::string(figure.Caption));
        // The name goes on the value's label, not on the row or the caption.
        row.Text->Object().SetName(std::string(figure.Name));
        window._values.push_back(row.Text);
    }
    Kit::AddPrimaryButton(panel, "Close", {&window, &Window::Hide});
    return window;
}

void StatisticsWindow::OnShow() {
    const Data& data = Statistics::StatisticsEuchre::Instance()->CurrentData();
    // For i = 2 the third entry's function reads TotalGames, and its text goes to the label named
    // gamesTotalValue.
    for (std::size_t i = 0; i < _values.size(); ++i) _values[i]->SetText(Figures[i].Value(data));
}

}  // namespace EuchreGame::UI
