/*
 * Draws bids, trump calls and cards at random; the stricter player reuses the looser one's trump
 * call unless its seat is a stuck dealer.
 */
#include "ai/players/AiRandomPlayers.h"

#include "core/utilities/ArrayExtensions.h"

namespace EuchreGame::Ai {

using namespace TrumpDecisionTypeHelper;

AiBiddingDecisionInfo AiFullRandom::AnaliseBidToChoose() const {
    return {ArrayExtensions::RandomItem(EnumValues<BidDecisionType>), AnaliseIsBiddingAlone()};
}

AiTrumpDecisionInfo AiFullRandom::AnaliseTrumpToChoose() const {
    // Pass stays in the draw; the up card's suit does not.
    return {GetRandomExcept({SuitToDecision(UpCard().Suit)}), AnaliseIsDecidingTrumpAlone()};
}

AiTrumpDecisionInfo AiRandomWithPlayableCards::AnaliseTrumpToChoose() const {
    return UnlessStuck(AiFullRandom::AnaliseTrumpToChoose());
}

ConstCardPtr AiRandomWithPlayableCards::AnaliseCardToPlay() const {
    return ArrayExtensions::RandomItem(MyHand().GetPlayableCardsForThisTurn());
}

AiTrumpDecisionInfo AiRandomWithPlayableCards::UnlessStuck(AiTrumpDecisionInfo decision) const {
    // Past this line the decision passed in is dropped, even one that names a suit, and drawn anew
    // without Pass.
    if (!IsDealer() || !Game().Configs().StickToTheDealer) return decision;
    return {GetRandomExcept({SuitToDecision(UpCard().Suit), TrumpDecisionType::Pass}), AnaliseIsDecidingTrumpAlone()};
}

}  // namespace EuchreGame::Ai
