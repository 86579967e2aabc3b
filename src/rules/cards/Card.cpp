/*
 * Ranks a card for a given trump and writes it as text.
 */
#include "rules/cards/Card.h"

#include "rules/cards/CardHelper.h"

namespace EuchreGame {

// Only comparable within one effective suit: a plain ace and a trump ace score the same.
int Card::Strength(EuchreGame::Suit trump) const {
    constexpr int ace = static_cast<int>(Rank::Ace);
    if (IsRightBower(trump)) return ace + 2;
    return IsLeftBower(trump) ? ace + 1 : RankValue();
}

std::string Card::ToString() const {
    return {CardHelper::RankToChar(Rank), CardHelper::SuitToChar(Suit)};
}

}  // namespace EuchreGame
