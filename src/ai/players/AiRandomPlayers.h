// Computer players that choose at random, for trying out the game flow. No seat is given one in a real game.
#pragma once

#include "ai/AiBase.h"

namespace EuchreGame::Ai {

/// Heeds no rule of play: it may fail to follow suit, and pass as a stuck dealer.
class AiFullRandom : public AiBase {
public:
    using AiBase::AiBase;

    AiBiddingDecisionInfo AnaliseBidToChoose() const override;
    AiTrumpDecisionInfo AnaliseTrumpToChoose() const override;
    ConstCardPtr AnaliseCardToPlay() const override { return MyHand().GetRandomCard(); }
    ConstCardPtr AnaliseCardToDiscard() const override { return MyHand().GetRandomCard(); }

    bool AnaliseIsBiddingAlone() const { return false; }
    bool AnaliseIsDecidingTrumpAlone() const { return false; }
};

/// Makes only legal choices.
class AiRandomWithPlayableCards : public AiFullRandom {
public:
    using AiFullRandom::AiFullRandom;

    AiTrumpDecisionInfo AnaliseTrumpToChoose() const override;
    ConstCardPtr AnaliseCardToPlay() const override;

protected:
    /// A stuck dealer names a random suit; any other seat keeps the decision.
    AiTrumpDecisionInfo UnlessStuck(AiTrumpDecisionInfo decision) const;
};

/// Passes whenever it may.
class AiPassWithPlayableCards final : public AiRandomWithPlayableCards {
public:
    using AiRandomWithPlayableCards::AiRandomWithPlayableCards;

    AiBiddingDecisionInfo AnaliseBidToChoose() const override { return {}; }
    AiTrumpDecisionInfo AnaliseTrumpToChoose() const override { return UnlessStuck({}); }
};

}  // namespace EuchreGame::Ai
