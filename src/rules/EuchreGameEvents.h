// The one place where the game announces what happens at the table.
#pragma once

#include "base/Event.h"
#include "core/utilities/SceneSingleton.h"
#include "rules/match/IGame.h"

namespace EuchreGame {

class Game;
class PlayerController;

/// The events that the table and the windows follow. Handlers get the live objects, not copies, and read-only: only the
/// game's own code changes them.
struct IGameEvents {
    /// A stored game is about to be resumed.
    Event<const IGame&> OnLoadGame;
    /// A game is about to be created or resumed, or was cut short.
    Event<> OnDismissWindows;
    Event<> OnDismissFinishRoundWindow;
    Event<const ConstCardPtr&> OnDecideTrumpCandidate;
    Event<const IPlayerController&> OnDecideDealer;
    /// The cards have been dealt; the table has yet to show it.
    Event<const IGame&> OnStartNewRound;
    /// Raised in place of `OnFinishRound` for the hand that ends the game.
    Event<const IGame&> OnFinishGame;
    Event<const IGame&> OnFinishRound;
    Event<const IGame&, const ConstTrickPtr&> OnFinishTrick;
    Event<const IPlayerController&> OnStartTurn;
    /// The dealer, the caller and the up card.
    Event<const IPlayerController&, const IPlayerController&, const ConstCardPtr&> OnElectTrumpByOrderUp;
    Event<Suit, const IPlayerController&> OnElectTrumpByChoice;
    Event<const IPlayerController&, const ConstCardPtr&> OnPlayCard;
    Event<const IPlayerController&> OnPlayerPassBid;
    Event<const IPlayerController&> OnPlayerPassTrump;
    /// The card, and whether its discard is heard.
    Event<const ConstCardPtr&, bool> OnDiscardCard;
    Event<const IPlayerController&> OnStartBid;
    Event<const IPlayerController&> OnStartTrumpDecision;
    /// A misdeal.
    Event<> OnTieRound;
    /// Raised again for each seat when an unfair deal is dealt again.
    Event<const IPlayerController&, const ConstHandPtr&> OnDistributeHand;
};

class EuchreGameEvents : public SceneSingleton<EuchreGameEvents>, public IGameEvents {
public:
    void DismissWindows() { OnDismissWindows.Raise(); }
    void CloseFinishRoundWindowEvent() { OnDismissFinishRoundWindow.Raise(); }
    void SetPlayerAi(const PlayerController& player) { OnSetPlayerAi.Raise(player); }
    void StartNewGame() { OnStartNewGame.Raise(); }
    void LoadGame(const IGame& game) { OnLoadGame.Raise(game); }

    void DecideDealer(const IPlayerController& dealer) { OnDecideDealer.Raise(dealer); }
    void DecideTrumpCandidate(const ConstCardPtr& candidate) { OnDecideTrumpCandidate.Raise(candidate); }
    void DistributeHand(const IPlayerController& player, const ConstHandPtr& hand) {
        OnDistributeHand.Raise(player, hand);
    }
    void DiscardCard(const ConstCardPtr& card, bool playSound) { OnDiscardCard.Raise(card, playSound); }
    void StartNewRound(const IGame& game) { OnStartNewRound.Raise(game); }

    void StartBidTurn(const IPlayerController& player) { OnStartBid.Raise(player); }
    void PlayerPassBid(const IPlayerController& player) { OnPlayerPassBid.Raise(player); }
    void ElectTrumpByOrderUp(const IPlayerController& dealer, const IPlayerController& currentPlayer,
                             const ConstCardPtr& candidate) {
        OnElectTrumpByOrderUp.Raise(dealer, currentPlayer, candidate);
    }
    void StartTrumpDecision(const IPlayerController& player) { OnStartTrumpDecision.Raise(player); }
    void PassTrumpDecision(const IPlayerController& player) { OnPlayerPassTrump.Raise(player); }
    void ElectTrumpByChoice(Suit suit, const IPlayerController& currentPlayer) {
        OnElectTrumpByChoice.Raise(suit, currentPlayer);
    }
    void GoAlone(const IPlayerController& player) { OnGoAlone.Raise(player); }

    void StartTurn(const IPlayerController& player) { OnStartTurn.Raise(player); }
    void PlayCard(const IPlayerController& player, const ConstCardPtr& card) { OnPlayCard.Raise(player, card); }
    void FinishTurn(const IPlayerController& player) { OnFinishTurn.Raise(player); }
    void FinishTrick(const IGame& game, const ConstTrickPtr& trick) { OnFinishTrick.Raise(game, trick); }

    void TieRound() { OnTieRound.Raise(); }
    void FinishRound(const IGame& game) { OnFinishRound.Raise(game); }
    /// Also reports the result and ends the game, before any handler runs.
    void FinishGame(Game& game);

    Event<const PlayerController&> OnSetPlayerAi;
    Event<> OnStartNewGame;
    Event<const IPlayerController&> OnGoAlone;
    /// Also for a seat that is passed over because its partner plays alone.
    Event<const IPlayerController&> OnFinishTurn;
};

}  // namespace EuchreGame
