// Questions about cards that depend on the trump order.
#pragma once

#include <optional>

#include <boost/container/static_vector.hpp>

#include "ai/cards/CardGroup.h"

namespace EuchreGame::Ai {

using SuitList = boost::container::static_vector<Suit, Rules::SuitAmount>;

/// The next suit is the other one of trump's colour, and the remaining two are green. A boss is a card that no unseen
/// card can beat. A selection keeps the order of the cards that it is taken from.
namespace AiUtils {

Suit GetNextSuit(Suit trumpSuit);
bool IsGreenSuit(Suit suit, Suit trumpSuit);

bool IsBower(const Card& card, Suit trumpSuit);
bool HasRightBower(const CardGroup& cards, Suit trumpSuit);
bool HasLeftBower(const CardGroup& cards, Suit trumpSuit);
bool HasEitherBower(const CardGroup& cards, Suit trumpSuit);
bool HasBothBowers(const CardGroup& cards, Suit trumpSuit);
std::optional<Card> GetRightBower(const CardGroup& cards, Suit trumpSuit);
std::optional<Card> GetLeftBower(const CardGroup& cards, Suit trumpSuit);
/// The left bower with exactly one other trump, neither of them a boss.
bool HasGuardedLeft(const CardGroup& trumpCards, const CardGroup& trumpBossCards, Suit trumpSuit);

CardGroup GetTrumpCards(const CardGroup& playerCards, Suit trumpSuit);
CardGroup GetNonTrumpCards(const CardGroup& playerCards, Suit trumpSuit);
/// The Nine and the Ten.
CardGroup GetLowTrumpCards(const CardGroup& playerCards, Suit trumpSuit);
CardGroup GetNonTrumpAceCards(const CardGroup& playerCards, Suit trumpSuit);
/// The left bower is filed under trump.
EnumMap<Suit, CardGroup> GetCardsBySuit(const CardGroup& pile, Suit trumpSuit);
/// The left bower counts as trump.
int CountSuits(const CardGroup& cards, Suit trumpSuit);
/// From the Nine up to the right bower.
void SortTrumpCards(CardGroup& cards, Suit trumpSuit);

/// The first among equals; a bower counts as a plain Jack. Throws when there is no card.
Card GetLowestRankCard(const CardGroup& cards);
std::optional<Card> GetLowestRankNonTrumpCard(const CardGroup& cards, Suit trumpSuit);

/// In the whole deck.
int GetNumGreaterTrumpCards(const Card& card, Suit trumpSuit);
int GetNumUnknownTrumpCards(const CardGroup& discardedCards, const CardGroup& playerCards, Suit trumpSuit);
CardGroup GetTrumpCardsGreaterThan(const Card& trump, const CardGroup& trumpCards, Suit trumpSuit);
CardGroup GetNonTrumpCardsGreaterThan(const Card& referenceCard, const CardGroup& playerCards, Suit trumpSuit);

bool IsPlayerVoidOfLeadingCardSuit(const CardGroup& playerCards, const Card& trickLeadingCard, Suit trumpSuit);
bool IsPlayerVoidOfLeadingCardSuit(const SuitList& voidedSuits, const Card& trickLeadingCard, Suit trumpSuit);

bool IsTrumpBossCard(const Card& trumpCard, Suit trumpSuit, const CardGroup& knownCards);
bool IsNormalCardBoss(const Card& card, Suit trumpSuit, const CardGroup& knownCards);
/// Highest first.
CardGroup GetTrumpBossCards(const CardGroup& handCards, Suit trumpSuit, const CardGroup& discardedCards);

}  // namespace AiUtils
}  // namespace EuchreGame::Ai
