// The one place where the game announces what happens at the table.
#pragma once

#include "base/Event.h"
#include "core/utilities/SceneSingleton.h"
#include "rules/match/IGame.h"

namespace EuchreGame {

class PlayerController;

/// The events that the table and the windows follow. Handlers get the live objects, not copies.
struct IGameEvents {
    /// A stored game is about to be resumed.
    Event<const IGame&> OnLoadGame;
    /// A game is about to be created or resumed, or was cut short.
    Event<> OnDismissWindows;
    Event<> OnDismissFinishRoundWindow;
    Event<const CardPtr&> OnDecideTrumpCandidate;
    Event<IPlayerController&> OnDecideDealer;
    /// The cards have been dealt; the table has yet to show it.
    Event<const IGame&> OnStartNewRound;
    /// Raised in place of `OnFinishRound` for the hand that ends the game.
    Event<const IGame&> OnFinishGame;
    Event<const IGame&> OnFinishRound;
    Event<const IGame&, const TrickPtr&> OnFinishTrick;
    Event<IPlayerController&> OnStartTurn;
    /// The dealer, the caller and the up card.
    Event<IPlayerController&, IPlayerController&, const CardPtr&> OnElectTrumpByOrderUp;
    Event<Suit, IPlayerController&> OnElectTrumpByChoice;
    Event<IPlayerController&, const CardPtr&> OnPlayCard;
    Event<IPlayerController&> OnPlayerPassBid;
    Event<IPlayerController&> OnPlayerPassTrump;
    /// The card, and whether its discard is heard.
    Event<const CardPtr&, bool> OnDiscardCard;
    Event<IPlayerController&> OnStartBid;
    Event<IPlayerController&> OnStartTrumpDecision;
    /// A misdeal.
    Event<> OnTieRound;
    /// Raised again for each seat when an unfair deal is dealt again.
    Event<IPlayerController&, const HandPtr&> OnDistributeHand;
};

class EuchreGameEvents : public SceneSingleton<EuchreGameEvents>, public IGameEvents {
public:
    void DismissWindows() { OnDismissWindows.Raise(); }
    void CloseFinishRoundWindowEvent() { OnDismissFinishRoundWindow.Raise(); }
    void SetPlayerAi(PlayerController& player) { OnSetPlayerAi.Raise(player); }
    void StartNewGame() { OnStartNewGame.Raise(); }
    void LoadGame(const IGame& game) { OnLoadGame.Raise(game); }

    void DecideDealer(IPlayerController& dealer) { OnDecideDealer.Raise(dealer); }
    void DecideTrumpCandidate(const CardPtr& candidate) { OnDecideTrumpCandidate.Raise(candidate); }
    void DistributeHand(IPlayerController& player, const HandPtr& hand) { OnDistributeHand.Raise(player, hand); }
    void DiscardCard(const CardPtr& card, bool playSound) { OnDiscardCard.Raise(card, playSound); }
    void StartNewRound(const IGame& game) { OnStartNewRound.Raise(game); }

    void StartBidTurn(IPlayerController& player) { OnStartBid.Raise(player); }
    void PlayerPassBid(IPlayerController& player) { OnPlayerPassBid.Raise(player); }
    void ElectTrumpByOrderUp(IPlayerController& dealer, IPlayerController& currentPlayer, const CardPtr& candidate) {
        OnElectTrumpByOrderUp.Raise(dealer, currentPlayer, candidate);
    }
    void StartTrumpDecision(IPlayerController& player) { OnStartTrumpDecision.Raise(player); }
    void PassTrumpDecision(IPlayerController& player) { OnPlayerPassTrump.Raise(player); }
    void ElectTrumpByChoice(Suit suit, IPlayerController& currentPlayer) {
        OnElectTrumpByChoice.Raise(suit, currentPlayer);
    }
    void GoAlone(IPlayerController& player) { OnGoAlone.Raise(player); }

    void StartTurn(IPlayerController& player) { OnStartTurn.Raise(player); }
    void PlayCard(IPlayerController& player, const CardPtr& card) { OnPlayCard.Raise(player, card); }
    void FinishTurn(IPlayerController& player) { OnFinishTurn.Raise(player); }
    void FinishTrick(const IGame& game, const TrickPtr& trick) { OnFinishTrick.Raise(game, trick); }

    void TieRound() { OnTieRound.Raise(); }
    void FinishRound(const IGame& game) { OnFinishRound.Raise(game); }
    /// Also reports the result and ends the game, before any handler runs.
    void FinishGame(IGame& game);

    Event<PlayerController&> OnSetPlayerAi;
    Event<> OnStartNewGame;
    Event<IPlayerController&> OnGoAlone;
    /// Also for a seat that is passed over because its partner plays alone.
    Event<IPlayerController&> OnFinishTurn;
};

}  // namespace EuchreGame
