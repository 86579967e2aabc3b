/*
 * Puts the window registry and the analytics sender behind interfaces that lie with the game flow,
 * so the flow needs no header of the screens. Two adapters pass each call on with its arguments
 * unchanged, and WirePromptsAndAnalytics registers them. ThemeAnalytics implements its interface
 * itself and needs no adapter.
 */
#include "app/GameWiring.h"

#include <memory>

#include "game/hooks/IPrompts.h"
#include "rules/hooks/IGameAnalytics.h"
#include "rules/hooks/Wiring.h"
#include "screens/analytics/EuchreAnalytics.h"
#include "screens/analytics/ThemeAnalytics.h"
#include "screens/windows/WindowRegistry.h"

namespace App {

using namespace EuchreGame;

namespace {

// Keeps no registry of its own. Each prompt goes to the registry that is current at the moment of
// the call, so this object need not be replaced when the registry is.
class ScenePrompts final : public IPrompts {
public:
    void ShowBidPopUp(bool isDealerPartner) override { Registry().ShowBidPopUp(isDealerPartner); }
    void ShowTrumpPopup(Suit turnedDown, bool isDealer, bool isDealerPartner) override {
        Registry().ShowTrumpPopup(turnedDown, isDealer, isDealerPartner);
    }
    void ShowDiscardPopup() override { Registry().ShowDiscardPopup(); }
    void ShowYourTurnPopup() override { Registry().ShowYourTurnPopup(); }

private:
    // The pointer is followed without a test, so a registry must exist before the first prompt is
    // shown.
    static UI::WindowRegistry& Registry() { return *UI::WindowRegistry::Instance(); }
};

class BusAnalytics final : public IGameAnalytics {
public:
    void SendGameStarted(bool fromNewGameButton) override { Sender().SendGameStarted(fromNewGameButton); }
    void SendGameStartInfoEvents(bool stickToTheDealer, bool canadianLoner) override {
        Sender().SendGameStartInfoEvents(stickToTheDealer, canadianLoner);
    }
    void SendGameEventTessora(int score, GameEvent event) override { Sender().SendGameEventTessora(score, event); }
    void SendGameMode(GameMode mode, GameEvent event, int points) override {
        Sender().SendGameMode(mode, event, points);
    }
    void SendRound(GameEvent event, int score) override { Sender().SendRound(event, score); }
    void SendGameFinishedWithDifficulty(AiType level, bool gameWon) override {
        Sender().SendGameFinishedWithDifficulty(level, gameWon);
    }

private:
    // Instance gives a reference here, not a pointer as the window registry does, so there is no
    // null case to think of.
    static EuchreAnalytics& Sender() { return EuchreAnalytics::Instance(); }
};

}  // namespace

void WirePromptsAndAnalytics() {
    Wire<IPrompts>(std::make_shared<ScenePrompts>());
    Wire<IThemeAnalytics>(std::make_shared<ThemeAnalytics>());
    Wire<IGameAnalytics>(std::make_shared<BusAnalytics>());
}

}  // namespace App
