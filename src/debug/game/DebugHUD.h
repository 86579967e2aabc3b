// The overlay with which a tester steers the running game.
#pragma once

#include <memory>

#include "core/utilities/SceneSingleton.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "rules/configs/Configurations.h"

namespace EuchreGame {

/// Edits the game's settings in place; a change acts where the game next reads it. The overlay hides itself when it
/// starts, and the game's developer page shows it.
class DebugHUD final : public SceneSingleton<DebugHUD> {
public:
    void WarnRestart() { warnRestart->SetActive(true); }
    void DisableWarnRestart() { warnRestart->SetActive(false); }

    std::shared_ptr<Configurations> configurations;

    Handle<Button> optionsButton;
    Handle<SceneObject> options;
    /// Says that a change applies from the next game.
    Handle<SceneObject> warnRestart;
    /// Holds the seats' level icons.
    Handle<SceneObject> aiDebugs;

    Handle<Toggle> hasHiddenCards;
    Handle<Toggle> playFirst;
    Handle<Toggle> dealer;
    Handle<Toggle> jacks;

    Handle<Toggle> stickToTheDealer;
    Handle<Toggle> canadianLoner;
    Handle<Toggle> hasPrefferedOrderUp;
    Handle<Dropdown> allPassExcept;

    Handle<Toggle> ai;
    Handle<Toggle> aiDebugIcons;
    Handle<Toggle> overrideAiAutomatic;
    Handle<Dropdown> aiBottomDropdown;
    Handle<Dropdown> aiLeftDropdown;
    Handle<Dropdown> aiTopDropdown;
    Handle<Dropdown> aiRightDropdown;

    Handle<Dropdown> resolutions;
    Handle<Button> finishGameWin;
    Handle<Button> finishGameLose;
    Handle<Button> finishRound;
    Handle<Button> normalSpeed;
    Handle<Button> mediumSpeed;
    Handle<Button> fastSpeed;

private:
    void OnStart() override;

    void ConnectDeal();
    void ConnectRules();
    void ConnectComputerPlayers();
    void ConnectResolutions();
    void ConnectButtons();
    void Bind(Toggle& toggle, bool& setting);

    void OnOptions();
    void OnHasHiddenCards(bool reveals);
    void OnPlayFirst(bool isOn) { ChooseDealer(isOn, Seat::Right, *dealer); }
    void OnDealerToggle(bool isOn) { ChooseDealer(isOn, Seat::Bottom, *playFirst); }
    void OnAiOnly(bool isOn);
    void ShowDebugAiIcons(bool isOn) { aiDebugs->SetActive(isOn); }
    void OnPrefferedPlayerOrderUp(int seat);
    void OnLevelChanged(Seat seat, AiType level);

    void ChooseDealer(bool isChosen, Seat seat, Toggle& otherChoice);
    void ShowLevels();
    Dropdown& LevelDropdown(Seat seat) const;

    bool isOptionActive = false;
};

}  // namespace EuchreGame
