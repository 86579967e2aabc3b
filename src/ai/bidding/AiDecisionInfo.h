// A computer player's answers in the two bidding rounds.
#pragma once

#include <string>

#include "base/text/Format.h"
#include "rules/rounds/Bidding.h"

namespace EuchreGame::Ai {

// Carries a bid out of the levels' code: the chosen action, and whether to play it without the
// partner. An empty value is a pass, and naming only the action leaves the partner in.
template <class Decision>
struct AiDecisionInfo {
    Decision DecisionType = Decision::Pass;
    bool IsGoingAlone = false;

    std::string ToString() const { return Format("{0}, Go Alone: {1}", DecisionType, IsGoingAlone); }
    bool operator==(const AiDecisionInfo&) const = default;
};

using AiBiddingDecisionInfo = AiDecisionInfo<BidDecisionType>;
using AiTrumpDecisionInfo = AiDecisionInfo<TrumpDecisionType>;

}  // namespace EuchreGame::Ai
