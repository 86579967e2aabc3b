/*
 * Colours a sprite by the difficulty of the player in one seat. It listens for changes first and
 * then goes through the players already present, and both paths end in SetAiDifficulty. The sprite
 * is fetched before either, since that method tints it.
 */
#include "debug/game/AiDebugIcon.h"

#include "game/GameController.h"
#include "game/PlayerController.h"
#include "rules/EuchreGameEvents.h"

namespace EuchreGame {

void AiDebugIcon::OnStart() {
    _sprite = Object().Get<SpriteRenderer>();
    EuchreGameEvents::Instance()->OnSetPlayerAi.Add(this, &AiDebugIcon::SetAiDifficulty);

    // The icons are hidden at first, so the seats have usually been taken by now.
    for (PlayerController* player : GameController::Instance()->Object().FindAllBelow<PlayerController>()) {
        SetAiDifficulty(*player);
    }
}

void AiDebugIcon::SetAiDifficulty(const PlayerController& player) {
    // The event reports players of other seats as well.
    if (player.Seat() != m_Seat) return;
    switch (player.AiType()) {
        case AiType::AiHard: return _sprite->SetTint(Color::Hex(0xFF0000));
        case AiType::AiNormal: return _sprite->SetTint(Color::Hex(0x0000FF));
        case AiType::AiEasy: return _sprite->SetTint(Color::Hex(0x00FF00));
    }
}

}  // namespace EuchreGame
