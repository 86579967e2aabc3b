/*
 * Adds two switches and a button to the developer menu. The switches note the change in the crash
 * reporter's log and then act on the game controller or the HUD, if there is one. The button
 * writes the last known game state into the crash history.
 */
#include "debug/game/EuchreDebugPage.h"

#include "base/text/Format.h"
#include "core/diagnostics/CrashBreadcrumbHistory.h"
#include "debug/game/DebugHUD.h"
#include "game/GameController.h"
#include "game/data/GameData.h"
#include "platform/ICrashReporter.h"
#include "platform/Platform.h"

namespace EuchreGame {
namespace {

void ReportSwitch(bool isOn) {
    // A platform without a crash reporter simply gets no entry.
    if (auto* reporter = Platform::Find<Platform::ICrashReporter>()) {
        reporter->Log("Set debug HUD of euchre to : " + ToText(isOn));
    }
}

void ShowPlayerOrder(bool isOn) {
    ReportSwitch(isOn);
    if (const auto controller = GameController::Instance()) controller->DebugMode = isOn;
}

void ShowHud(bool isOn) {
    ReportSwitch(isOn);
    if (const auto hud = DebugHUD::Instance()) hud->Object().SetActive(isOn);
}

// Adds two entries and returns; nothing is thrown here, whatever the button says.
void WriteCrashHistory() {
    const auto game = GameData::GetGameStateOnError();
    // With no stored state the entry is still written, with empty text after the colon.
    CrashBreadcrumbHistory::LogHistory("Game data on crash : {0}", game ? game->ToString() : "");
    CrashBreadcrumbHistory::LogHistory("Reached MAX TWEENS RETURN NULL");
}

}  // namespace

void EuchreDebugPage::BuildPage() {
    DebugMenuPage::BuildPage();
    AddToggle("Show player order debug", false, ShowPlayerOrder);
    AddToggle("ShowDebugMenu", false, ShowHud);
    AddButton("Throw Crash ", WriteCrashHistory);
}

}  // namespace EuchreGame
