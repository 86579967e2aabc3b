#include "rules/cards/Pile.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>

#include "base/Errors.h"
#include "base/Log.h"
#include "core/utilities/ArrayExtensions.h"
#include "rules/Rules.h"
#include "rules/cards/Hand.h"
#include "rules/hooks/Wiring.h"

namespace EuchreGame {
namespace {

CardList::const_iterator Find(const CardList& cards, Card wanted) {
    return std::ranges::find_if(cards, [wanted](const CardPtr& card) { return *card == wanted; });
}

/// Null unless a scripted deal is ready.
CardPtr ScriptedCard(const DummyCardPlay& dummy) {
    const IScriptedDeal& script = Wired<IScriptedDeal>();
    if (!script.IsTicketReady()) return nullptr;
    if (dummy.istrump) return script.TrumpCard();
    CardPtr card = script.GetTicketDummyCard(dummy.seat, dummy.placeInHand);
    if (card) {
        Log::Info("--- CARD: {} {} --- Seat: {} HandPlace: {}", card->Rank, card->Suit, dummy.seat, dummy.placeInHand);
    }
    return card;
}

}  // namespace

void Pile::AddCard(CardPtr card) {
    if (!card) throw std::invalid_argument("Unable to add a null card");
    Cards.push_back(std::move(card));
}

void Pile::AddCards(const CardList& cards) {
    for (CardPtr& card : CardList(cards)) AddCard(std::move(card));  // a copy: `cards` may be this pile's own
}

void Pile::RemoveCard(const CardPtr& card) {
    if (Cards.empty()) throw InvalidOperation("Unable to remove a card from an empty pile");
    const auto found = std::ranges::find(Cards, card);
    Cards.erase(found == Cards.end() ? Cards.begin() : found);
}

void Pile::RemoveCards(CardList cards) {
    for (const CardPtr& card : cards) RemoveCard(card);
}

bool Pile::HasSuit(Suit suit) const {
    return std::ranges::find(Cards, suit, &Card::Suit) != Cards.end();
}

bool Pile::HasRank(Rank rank) const {
    return std::ranges::find(Cards, rank, &Card::Rank) != Cards.end();
}

bool Pile::HasCard(Suit suit, Rank rank) const {
    return Find(Cards, {suit, rank}) != Cards.end();
}

CardPtr Pile::GetCard(Suit suit, Rank rank) const {
    const auto found = Find(Cards, {suit, rank});
    return found == Cards.end() ? nullptr : *found;
}

CardPtr Pile::GetCardAt(int position) const {
    return position >= 0 && position < Size() ? Cards[position] : nullptr;
}

CardPtr Pile::GetLastCard() const {
    return GetCardAt(Size() - 1);
}

int Pile::GetAmountOfCardsOfSuit(Suit suit) const {
    return static_cast<int>(std::ranges::count(Cards, suit, &Card::Suit));
}

CardList Pile::GetCardsOfSuit(Suit suit) const {
    CardList cards;
    cards.reserve(GetAmountOfCardsOfSuit(suit));
    std::ranges::copy_if(Cards, std::back_inserter(cards), [suit](const CardPtr& card) { return card->Suit == suit; });
    return cards;
}

CardPtr Pile::GetRandomCard() const {
    CardPtr card = ArrayExtensions::RandomItem(Cards);
    Log::Info("---------------------- Suite: {} Rank: {} playable: {}", card->Suit, card->Rank,
              ToText(card->IsPlayableThisTurn));
    return card;
}

CardPtr Pile::GetRandomCardAndRemove(const std::optional<DummyCardPlay>& dummy) {
    CardPtr card = dummy ? ScriptedCard(*dummy) : nullptr;
    if (!card) card = GetCardAt(0);
    RemoveCard(card);
    return card;
}

void Pile::GroupAndSort() {
    Cards = HandHelper::GroupAndSort(std::move(Cards));
}

void Pile::SortAndMoveTrumpToEnd(Suit trump) {
    std::ranges::sort(Cards, {}, [trump](const CardPtr& card) {
        const int group = card->IsTrump(trump) ? Rules::SuitAmount : static_cast<int>(card->Suit);
        return std::pair(group, card->Strength(trump));
    });
}

void Pile::SortByRank() {
    std::ranges::sort(Cards, {}, &Card::Rank);
}

void Pile::Shuffle() {
    ArrayExtensions::Shuffle(Cards);
}

std::string Pile::ToString() const {
    if (Cards.empty()) return "[EmptyPile]";
    return "[" + Join(",", Cards | std::views::transform(&Card::ToString)) + "]";
}

CardList PileHelper::GetAllCards() {
    constexpr auto totalCards = RankHelper::GetAllRanks().size() * SuitHelper::GetAllSuits().size();
    static_assert(totalCards == Rules::DeckAmount, "The Game doesn't support another amount of cards. Should be 24");

    CardList cards;
    cards.reserve(totalCards);
    for (const Suit suit : SuitHelper::GetAllSuits()) {
        for (const Rank rank : RankHelper::GetAllRanks()) cards.push_back(MakeCard(suit, rank));
    }
    return cards;
}

Pile PileHelper::GetDeck() {
    return Pile(GetAllCards());
}

Pile PileHelper::GetDeckShuffled() {
    Pile deck = GetDeck();
    deck.Shuffle();
    return deck;
}

}  // namespace EuchreGame
