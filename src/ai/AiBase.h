// A computer player: what a seat asks when it is not the user's.
#pragma once

#include "ai/bidding/AiDecisionInfo.h"
#include "rules/match/IGame.h"

namespace EuchreGame::Ai {

/// Keeps nothing between questions: each answer is worked out from the table as it stands. Must not be asked once the
/// game or the controller is gone.
class AiBase {
public:
    AiBase(const IGame& game, const IPlayerController& controller) : _game(game), _controller(controller) {}
    virtual ~AiBase() = default;

    /// The first bidding round, on the up card.
    virtual AiBiddingDecisionInfo AnaliseBidToChoose() const = 0;
    /// The second bidding round. A stuck dealer may pass too: the seat then has to name a suit for it.
    virtual AiTrumpDecisionInfo AnaliseTrumpToChoose() const = 0;
    /// Both give a card of the seat's hand.
    virtual ConstCardPtr AnaliseCardToPlay() const = 0;
    virtual ConstCardPtr AnaliseCardToDiscard() const = 0;

    const IGame& Game() const { return _game; }
    const IPlayerController& MyPlayerController() const { return _controller; }
    Seat MySeat() const { return _controller.Seat(); }
    const Hand& MyHand() const { return _game.GetHand(MySeat()); }
    bool IsDealer() const { return _game.DealerLogic().DealerSeat == MySeat(); }
    bool IsStarter() const { return _game.DealerLogic().StarterSeat == MySeat(); }

protected:
    const Card& UpCard() const { return *_game.CurrentRound().TrumpInfo.Candidate(); }

private:
    const IGame& _game;
    const IPlayerController& _controller;
};

}  // namespace EuchreGame::Ai
