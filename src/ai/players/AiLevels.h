// The three computer levels.
#pragma once

#include "ai/AiBase.h"

namespace EuchreGame::Ai {

/// A computer player that follows one level's rules for bidding, discarding and playing.
class AiLevel : public AiBase {
public:
    struct Rulebook;

    AiBiddingDecisionInfo AnaliseBidToChoose() const final;
    AiTrumpDecisionInfo AnaliseTrumpToChoose() const final;
    ConstCardPtr AnaliseCardToPlay() const final;
    ConstCardPtr AnaliseCardToDiscard() const final;

protected:
    AiLevel(const IGame& game, const IPlayerController& controller, const Rulebook& rules)
        : AiBase(game, controller), _rules(rules) {}

private:
    const Rulebook& _rules;
};

class AiHard final : public AiLevel {
public:
    AiHard(const IGame& game, const IPlayerController& controller);
};

class AiNormal final : public AiLevel {
public:
    AiNormal(const IGame& game, const IPlayerController& controller);
};

class AiEasy final : public AiLevel {
public:
    AiEasy(const IGame& game, const IPlayerController& controller);
};

}  // namespace EuchreGame::Ai
