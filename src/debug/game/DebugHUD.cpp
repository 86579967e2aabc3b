/*
 * Connects the overlay's controls to the shared game settings. OnStart shows the stored values and
 * attaches the listeners, and from then on each handler writes its change straight into the
 * configurations. Handlers that move another control do so silently when its listener must not
 * answer. The handles and the configurations have to be filled before OnStart, which uses them
 * without a check.
 */
#include "debug/game/DebugHUD.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/text/Format.h"
#include "engine/time/Time.h"
#include "game/DebugGameOptions.h"
#include "game/GameController.h"
#include "table/animation/AnimationHelper.h"
#include "table/hands/HandRegistry.h"

namespace EuchreGame {
namespace {

struct Resolution {
    int Width;
    int Height;
};
constexpr std::array<Resolution, 3> TestResolutions{{{640, 1136}, {750, 1334}, {2048, 1536}}};

template <DescribedEnum Enum>
std::vector<std::string> NamesOf() {
    std::vector<std::string> names;
    for (const Enum value : EnumValues<Enum>) names.push_back(EnumName(value));
    return names;
}

void OnResolutionsChanged(int index) {
    // The index comes from the dropdown, whose options ConnectResolutions builds from this same
    // array in the same order.
    const auto [width, height] = TestResolutions.at(index);
    GameController::Instance()->Object().Get<DebugGameOptions>().SetResolutionTo(width, height);
}

}  // namespace

void DebugHUD::OnStart() {
    ConnectDeal();
    ConnectRules();
    ConnectComputerPlayers();
    ConnectResolutions();
    ConnectButtons();

    DisableWarnRestart();
    options->SetActive(isOptionActive);
    Object().SetActive(false);
}

void DebugHUD::ConnectDeal() {
    // The listener is attached before the value is set, unlike in Bind, so that the initial
    // setting can also reach the hands on the table.
    hasHiddenCards->OnValueChanged.Add(this, &DebugHUD::OnHasHiddenCards);
    hasHiddenCards->SetOn(configurations->RevealHands);

    // When the right seat deals, the bottom seat is next in turn and leads. The value is set
    // before the listener is attached, because ChooseDealer would otherwise overwrite the settings
    // while they are being shown.
    playFirst->SetOn(configurations->HasDesiredDealer && configurations->DealerSeat == Seat::Right);
    playFirst->OnValueChanged.Add(this, &DebugHUD::OnPlayFirst);
    dealer->SetOn(configurations->HasDesiredDealer);
    dealer->OnValueChanged.Add(this, &DebugHUD::OnDealerToggle);

    Bind(*jacks, configurations->BottomHasTrumpJacks);
}

void DebugHUD::ConnectRules() {
    Bind(*stickToTheDealer, configurations->StickToTheDealer);
    Bind(*canadianLoner, configurations->CanadianLoner);
    Bind(*hasPrefferedOrderUp, configurations->HasPrefferedGoAlone);
    // The options follow the order of the Seat values, since OnPrefferedPlayerOrderUp casts the
    // chosen index back to a Seat.
    allPassExcept->SetOptions(NamesOf<Seat>());
    allPassExcept->OnValueChanged.Add(this, &DebugHUD::OnPrefferedPlayerOrderUp);
}

void DebugHUD::ConnectComputerPlayers() {
    ai->SetOn(configurations->PlayerBottom.PlayerType == PlayerType::Ai);
    ai->OnValueChanged.Add(this, &DebugHUD::OnAiOnly);
    aiDebugIcons->OnValueChanged.Add(this, &DebugHUD::ShowDebugAiIcons);
    ShowDebugAiIcons(false);
    Bind(*overrideAiAutomatic, configurations->OverrideAutomaticAi);

    for (const Seat seat : EnumValues<Seat>) {
        Dropdown& levels = LevelDropdown(seat);
        levels.SetOptions(NamesOf<AiType>());
        // The seat is captured by value because the loop variable is gone by the time the listener
        // runs.
        levels.OnValueChanged.Add(this, [this, seat](int level) { OnLevelChanged(seat, static_cast<AiType>(level)); });
    }
    ShowLevels();
}

void DebugHUD::ConnectResolutions() {
    std::vector<std::string> names;
    for (const auto [width, height] : TestResolutions) names.push_back(Format("{0}x{1}", width, height));
    resolutions->SetOptions(std::move(names));
    resolutions->OnValueChanged.Add(OnResolutionsChanged);
}

void DebugHUD::ConnectButtons() {
    using AnimationHelper::AddListenerWithBounce;
    AddListenerWithBounce(*optionsButton, {this, &DebugHUD::OnOptions}, {}, true);

    AddListenerWithBounce(*finishGameWin, [] { GameController::Instance()->FinishGame(true); });
    AddListenerWithBounce(*finishGameLose, [] { GameController::Instance()->FinishGame(false); });
    AddListenerWithBounce(*finishRound, {});  // the game has no way to cut a hand short

    AddListenerWithBounce(*normalSpeed, [] { Time::SetScale(1); });
    AddListenerWithBounce(*mediumSpeed, [] { Time::SetScale(5); });
    AddListenerWithBounce(*fastSpeed, [] { Time::SetScale(10); });
}

// The listener keeps a reference to the setting, so the Configurations object must outlive it.
// Assigning another object to configurations after OnStart would leave these switches writing to
// the first one.
void DebugHUD::Bind(Toggle& toggle, bool& setting) {
    toggle.SetOn(setting);
    toggle.OnValueChanged.Add(this, [&setting](bool isOn) { setting = isOn; });
}

void DebugHUD::OnOptions() {
    // Levels can change outside this overlay, so they are read again at each press.
    ShowLevels();
    isOptionActive = !isOptionActive;
    options->SetActive(isOptionActive);
}

void DebugHUD::OnHasHiddenCards(bool reveals) {
    configurations->RevealHands = reveals;
    if (const auto hands = HandRegistry::Instance()) reveals ? hands->RevealCards() : hands->HideCards();
}

void DebugHUD::OnAiOnly(bool isOn) {
    configurations->PlayerBottom.PlayerType = isOn ? PlayerType::Ai : PlayerType::Human;
}

void DebugHUD::OnPrefferedPlayerOrderUp(int seat) {
    configurations->PrefferedGoAloneSeat = static_cast<Seat>(seat);
    WarnRestart();
}

void DebugHUD::OnLevelChanged(Seat seat, AiType level) {
    // This is not silent on purpose: the listener from Bind has to store the override in the
    // configurations. The bottom seat's level leaves the override alone.
    if (seat != Seat::Bottom) overrideAiAutomatic->SetOn(true);
    configurations->GetProfile(seat).AiType = level;
    WarnRestart();
}

// The two dealer switches exclude each other. Turning on playFirst while dealer is on stores the
// right seat and turns dealer off silently; a normal SetOn would run the other handler, which
// would call this again with isChosen false and undo the choice.
void DebugHUD::ChooseDealer(bool isChosen, Seat seat, Toggle& otherChoice) {
    configurations->HasDesiredDealer = isChosen;
    configurations->DealerSeat = seat;
    otherChoice.SetOnSilently(false);
}

void DebugHUD::ShowLevels() {
    for (const Seat seat : EnumValues<Seat>) {
        // Silent, so that showing a level neither sets the override nor raises the restart notice.
        LevelDropdown(seat).SetValueSilently(static_cast<int>(configurations->GetProfile(seat).AiType));
    }
}

Dropdown& DebugHUD::LevelDropdown(Seat seat) const {
    // The order must match the numbers of the Seat values: the left dropdown answers to 1 and the
    // top one to 2.
    const std::array bySeat{aiBottomDropdown, aiLeftDropdown, aiTopDropdown, aiRightDropdown};
    return *bySeat.at(static_cast<int>(seat));
}

}  // namespace EuchreGame
