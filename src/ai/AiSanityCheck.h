// Two safeguards: against a bid on a hand that is too thin, and against a run of deals that are unkind to the user.
#pragma once

#include "ai/cards/CardGroup.h"

namespace EuchreGame {

class Game;
class IGame;

namespace Ai::AiSanityCheck {

bool CanGoAlone(const CardGroup& playerHand, Suit trumpSuit);
bool CanOrderUp(const CardGroup& playerHand, Suit trumpSuit);

/// Whether the deal just made is to be thrown in. An unkind deal stands, but the two deals kept after it are protected
/// from the same misfortune. Updates the game's two counters.
bool MustDealAgain(Game& game);

int NumberOfNinesAndTensOnPlayerHand(const CardGroup& hand);
bool HasAnyOpponentBothBowers(const IGame& game, Suit candidateTrumpSuit);

}  // namespace Ai::AiSanityCheck
}  // namespace EuchreGame
