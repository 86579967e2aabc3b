/*
 * Answers questions about cards once a trump suit is given: which are trumps, which suits are held
 * and which cards can still be beaten. Most of it rests on the effective suit, by which the left
 * bower belongs to trump and not to its printed suit. TrumpsHighToLow is the reference for
 * counting higher trumps and finding bosses. Selections come back as new groups; only
 * SortTrumpCards changes the cards it is given.
 */
#include "ai/cards/AiUtils.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <stdexcept>

namespace EuchreGame::Ai::AiUtils {
namespace {

// Six ranks of the trump suit and the left bower make seven.
constexpr int TrumpsInDeck = Rules::RankAmount + 1;

Card RightBower(Suit trumpSuit) {
    return {trumpSuit, Rank::Jack};
}

Card LeftBower(Suit trumpSuit) {
    return {GetNextSuit(trumpSuit), Rank::Jack};
}

// The order is relied on: GetNumGreaterTrumpCards reads a position in it as a count, and
// GetTrumpBossCards stops at the first gap.
std::array<Card, TrumpsInDeck> TrumpsHighToLow(Suit trumpSuit) {
    return {RightBower(trumpSuit),       LeftBower(trumpSuit),         Card(trumpSuit, Rank::Ace),
            Card(trumpSuit, Rank::King), Card(trumpSuit, Rank::Queen), Card(trumpSuit, Rank::Ten),
            Card(trumpSuit, Rank::Nine)};
}

std::optional<Card> Find(const CardGroup& cards, const Card& card) {
    return cards.Has(card) ? std::optional(card) : std::nullopt;
}

}  // namespace

Suit GetNextSuit(Suit trumpSuit) {
    // The range test relies on Diamonds being the first suit of the enum and Spades the last.
    // LeftBower goes through here, so whatever builds that card throws for a bad trump suit too.
    if (trumpSuit < Suit::Diamonds || trumpSuit > Suit::Spades) throw std::out_of_range("trumpSuit is out of range.");
    return SuitHelper::GetCorrespondentTrumpSuit(trumpSuit);
}

bool IsGreenSuit(Suit suit, Suit trumpSuit) {
    return suit != trumpSuit && suit != GetNextSuit(trumpSuit);
}

bool IsBower(const Card& card, Suit trumpSuit) {
    return card.IsRightBower(trumpSuit) || card.IsLeftBower(trumpSuit);
}

bool HasRightBower(const CardGroup& cards, Suit trumpSuit) {
    return cards.Has(RightBower(trumpSuit));
}

bool HasLeftBower(const CardGroup& cards, Suit trumpSuit) {
    return cards.Has(LeftBower(trumpSuit));
}

bool HasEitherBower(const CardGroup& cards, Suit trumpSuit) {
    return HasRightBower(cards, trumpSuit) || HasLeftBower(cards, trumpSuit);
}

bool HasBothBowers(const CardGroup& cards, Suit trumpSuit) {
    return HasRightBower(cards, trumpSuit) && HasLeftBower(cards, trumpSuit);
}

std::optional<Card> GetRightBower(const CardGroup& cards, Suit trumpSuit) {
    return Find(cards, RightBower(trumpSuit));
}

std::optional<Card> GetLeftBower(const CardGroup& cards, Suit trumpSuit) {
    return Find(cards, LeftBower(trumpSuit));
}

bool HasGuardedLeft(const CardGroup& trumpCards, const CardGroup& trumpBossCards, Suit trumpSuit) {
    // The first group must hold trumps only, since its size is taken as the number of trumps. An
    // empty boss group means that the right bower is still out.
    return trumpCards.Size() == 2 && HasLeftBower(trumpCards, trumpSuit) && trumpBossCards.IsEmpty();
}

CardGroup GetTrumpCards(const CardGroup& playerCards, Suit trumpSuit) {
    return playerCards.Where([=](const Card& card) { return card.IsTrump(trumpSuit); });
}

CardGroup GetNonTrumpCards(const CardGroup& playerCards, Suit trumpSuit) {
    return playerCards.Where([=](const Card& card) { return !card.IsTrump(trumpSuit); });
}

CardGroup GetLowTrumpCards(const CardGroup& playerCards, Suit trumpSuit) {
    // The printed suit is enough here, because the left bower is a Jack and lies above the Ten
    // anyway.
    return playerCards.Where([=](const Card& card) { return card.Suit == trumpSuit && card.Rank <= Rank::Ten; });
}

CardGroup GetNonTrumpAceCards(const CardGroup& playerCards, Suit trumpSuit) {
    return playerCards.Where([=](const Card& card) { return card.Suit != trumpSuit && card.Rank == Rank::Ace; });
}

EnumMap<Suit, CardGroup> GetCardsBySuit(const CardGroup& pile, Suit trumpSuit) {
    EnumMap<Suit, CardGroup> bySuit;
    for (const Card& card : pile) bySuit[card.EffectiveSuit(trumpSuit)].Add(card);
    return bySuit;
}

int CountSuits(const CardGroup& cards, Suit trumpSuit) {
    std::bitset<Rules::SuitAmount> held;
    // Each suit sets the bit numbered by its enum value, so repeats count once; a value of
    // SuitAmount or more would make set throw.
    for (const Card& card : cards) held.set(static_cast<std::size_t>(card.EffectiveSuit(trumpSuit)));
    return static_cast<int>(held.count());
}

void SortTrumpCards(CardGroup& cards, Suit trumpSuit) {
    cards.SortBy([=](const Card& card) { return card.Strength(trumpSuit); });
}

Card GetLowestRankCard(const CardGroup& cards) {
    Card lowest = cards.First();
    for (const Card& card : cards) {
        if (card.Rank < lowest.Rank) lowest = card;
    }
    return lowest;
}

std::optional<Card> GetLowestRankNonTrumpCard(const CardGroup& cards, Suit trumpSuit) {
    const auto sideCards = GetNonTrumpCards(cards, trumpSuit);
    return sideCards.IsEmpty() ? std::nullopt : std::optional(GetLowestRankCard(sideCards));
}

int GetNumGreaterTrumpCards(const Card& card, Suit trumpSuit) {
    const auto trumps = TrumpsHighToLow(trumpSuit);
    // The position equals the number of higher trumps: 0 for the right bower, 2 for the Ace, 6 for
    // the Nine. A card that is not a trump is not found and gives 7.
    return static_cast<int>(std::ranges::find(trumps, card) - trumps.begin());
}

int GetNumUnknownTrumpCards(const CardGroup& discardedCards, const CardGroup& playerCards, Suit trumpSuit) {
    // The two groups must not overlap, or a shared trump is subtracted twice. With one trump
    // discarded and two in hand, four are unknown.
    return TrumpsInDeck - GetTrumpCards(discardedCards, trumpSuit).Size() -
           GetTrumpCards(playerCards, trumpSuit).Size();
}

CardGroup GetTrumpCardsGreaterThan(const Card& trump, const CardGroup& trumpCards, Suit trumpSuit) {
    return trumpCards.Where([&](const Card& card) { return card.Strength(trumpSuit) > trump.Strength(trumpSuit); });
}

CardGroup GetNonTrumpCardsGreaterThan(const Card& referenceCard, const CardGroup& playerCards, Suit trumpSuit) {
    return playerCards.Where([&](const Card& card) {
        // The left bower has the printed suit but is a trump: with hearts as trump, the Queen of
        // diamonds is above the Ten in its suit, while the Jack is left out.
        return card.Suit == referenceCard.Suit && card.Rank > referenceCard.Rank && !card.IsLeftBower(trumpSuit);
    });
}

bool IsPlayerVoidOfLeadingCardSuit(const CardGroup& playerCards, const Card& trickLeadingCard, Suit trumpSuit) {
    const Suit led = trickLeadingCard.EffectiveSuit(trumpSuit);
    // An empty hand counts as void. When the left bower is led, the suit to follow is trump.
    return std::ranges::none_of(playerCards, [=](const Card& card) { return card.EffectiveSuit(trumpSuit) == led; });
}

bool IsPlayerVoidOfLeadingCardSuit(const SuitList& voidedSuits, const Card& trickLeadingCard, Suit trumpSuit) {
    return std::ranges::find(voidedSuits, trickLeadingCard.EffectiveSuit(trumpSuit)) != voidedSuits.end();
}

bool IsTrumpBossCard(const Card& trumpCard, Suit trumpSuit, const CardGroup& knownCards) {
    const auto knownHigher = GetTrumpCardsGreaterThan(trumpCard, GetTrumpCards(knownCards, trumpSuit), trumpSuit);
    // A boss needs all higher trumps to be among the known cards. For the King these are both
    // bowers and the Ace, so three must be found; a card listed twice would upset the count.
    return knownHigher.Size() == GetNumGreaterTrumpCards(trumpCard, trumpSuit);
}

bool IsNormalCardBoss(const Card& card, Suit trumpSuit, const CardGroup& knownCards) {
    // Looks only at higher cards of the same printed suit, so a boss here can still be trumped.
    // With hearts as trump, the Ten of diamonds needs the Queen, King and Ace to be known, but not
    // the Jack.
    return std::ranges::all_of(RankHelper::GetAllRanks(), [&](Rank rank) {
        const Card other(card.Suit, rank);
        return rank <= card.Rank || other.IsLeftBower(trumpSuit) || knownCards.Has(other);
    });
}

CardGroup GetTrumpBossCards(const CardGroup& handCards, Suit trumpSuit, const CardGroup& discardedCards) {
    CardGroup bosses;
    for (const Card& trump : TrumpsHighToLow(trumpSuit)) {
        if (handCards.Has(trump)) {
            bosses.Add(trump);
        } else if (!discardedCards.Has(trump)) {
            // The first trump that is neither held nor discarded may be in another hand and beats
            // all that follow, so the search ends. With the right bower and the Ace in hand, the
            // Ace counts only once the left bower is gone.
            break;
        }
    }
    return bosses;
}

}  // namespace EuchreGame::Ai::AiUtils
