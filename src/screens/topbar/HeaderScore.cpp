/*
 * Keeps the header's totals up to date through game events: the labels start out empty, and are
 * rewritten from the current game when a round starts or the end-of-round window is dismissed.
 */
#include "screens/topbar/HeaderScore.h"

#include <string>

#include "game/data/GameData.h"
#include "rules/EuchreGameEvents.h"

namespace EuchreGame::UI {

void HeaderScore::OnStart() {
    IGameEvents& events = *EuchreGameEvents::Instance();
    events.OnStartNewRound.Add(this, [this](const IGame&) { UpdatePlayerScores(); });
    // Nothing here listens for the end of the round itself, so the header keeps the old totals
    // while that window plays its animation.
    events.OnDismissFinishRoundWindow.Add(this, &HeaderScore::UpdatePlayerScores);
    events.OnLoadGame.Add(this, &HeaderScore::OnLoadGame);
    Clear();
}

void HeaderScore::Clear() const {
    textValueUs->SetText({});
    textValueThem->SetText({});
}

void HeaderScore::UpdatePlayerScores() const {
    DisplayScores(GameData::Instance()->CurrentGame());
}

void HeaderScore::DisplayScores(const IGame& game) const {
    textValueUs->SetText(std::to_string(game.GetScore(TeamType::Us)));
    textValueThem->SetText(std::to_string(game.GetScore(TeamType::Them)));
}

}  // namespace EuchreGame::UI
