/*
 * Keeps an ordered list of shared cards, with the top card at the front. Deals take cards from
 * that end unless a scripted deal names another, and all removal goes through `RemoveCard`.
 * Look-ups compare suit and rank, never the playable mark. The deck builders at the end make new
 * card objects on each call, so marks in one deck do not show in another.
 */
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

/// Null unless a scripted deal is ready.
CardPtr ScriptedCard(const DummyCardPlay& dummy) {
    const IScriptedDeal& script = Wired<IScriptedDeal>();
    if (!script.IsTicketReady()) return nullptr;
    if (dummy.istrump) return script.TrumpCard();
    // May be null, in which case the caller takes the top card instead.
    CardPtr card = script.GetTicketDummyCard(dummy.seat, dummy.placeInHand);
    if (card) {
        Log::Info("--- CARD: {} {} --- Seat: {} HandPlace: {}", card->Rank, card->Suit, dummy.seat, dummy.placeInHand);
    }
    return card;
}

}  // namespace

void Pile::AddCard(CardPtr card) {
    // The look-ups and sorts dereference every card without a check, so a null must not get in.
    if (!card) throw std::invalid_argument("Unable to add a null card");
    _cards.push_back(std::move(card));
}

void Pile::AddCards(const CardList& cards) {
    for (CardPtr& card : CardList(cards)) AddCard(std::move(card));  // a copy: `cards` may be this pile's own
}

void Pile::RemoveCard(const ConstCardPtr& card) {
    if (_cards.empty()) throw InvalidOperation("Unable to remove a card from an empty pile");
    const auto found = std::ranges::find(_cards, card);
    // Removing an absent card still shortens the pile: from nine, ten, jack of hearts, asking for
    // the ace takes the nine.
    _cards.erase(found == _cards.end() ? _cards.begin() : found);
}

// Not all or nothing: asked for three cards, a pile of two is emptied first and then throws on the
// third.
void Pile::RemoveCards(ConstCardList cards) {
    for (const ConstCardPtr& card : cards) RemoveCard(card);
}

bool Pile::HasSuit(Suit suit) const {
    return std::ranges::find(_cards, suit, &Card::Suit) != _cards.end();
}

bool Pile::HasRank(Rank rank) const {
    return std::ranges::find(_cards, rank, &Card::Rank) != _cards.end();
}

bool Pile::HasCard(Suit suit, Rank rank) const {
    return Find(suit, rank) != nullptr;
}

CardPtr Pile::Find(Suit suit, Rank rank) const {
    const auto found =
        std::ranges::find_if(_cards, [wanted = Card(suit, rank)](const CardPtr& card) { return *card == wanted; });
    return found == _cards.end() ? nullptr : *found;
}

CardPtr Pile::At(int position) const {
    // On an empty pile `GetLastCard` asks for position -1 and gets null from this check.
    return position >= 0 && position < Size() ? _cards[position] : nullptr;
}

int Pile::GetAmountOfCardsOfSuit(Suit suit) const {
    return static_cast<int>(std::ranges::count(_cards, suit, &Card::Suit));
}

ConstCardList Pile::GetCardsOfSuit(Suit suit) const {
    ConstCardList cards;
    cards.reserve(GetAmountOfCardsOfSuit(suit));
    std::ranges::copy_if(_cards, std::back_inserter(cards), [suit](const CardPtr& card) { return card->Suit == suit; });
    return cards;
}

ConstCardPtr Pile::GetRandomCard() const {
    ConstCardPtr card = ArrayExtensions::RandomItem(_cards);
    Log::Info("---------------------- Suite: {} Rank: {} playable: {}", card->Suit, card->Rank,
              ToText(card->IsPlayableThisTurn));
    return card;
}

CardPtr Pile::GetRandomCardAndRemove(const std::optional<DummyCardPlay>& dummy) {
    CardPtr card = dummy ? ScriptedCard(*dummy) : nullptr;
    // An empty pile gives null here, and `RemoveCard` then throws, so the caller never receives a
    // null card.
    if (!card) card = At(0);
    RemoveCard(card);
    return card;
}

void Pile::GroupAndSort() {
    _cards = HandHelper::GroupAndSort(std::move(_cards));
}

void Pile::SortAndMoveTrumpToEnd(Suit trump) {
    std::ranges::sort(_cards, {}, [trump](const CardPtr& card) {
        // Plain suits have the values 0 to 3, so group 4 puts every trump behind them. With spades
        // as trump, the jack of clubs joins that group and lands between the ace and the jack of
        // spades.
        const int group = card->IsTrump(trump) ? Rules::SuitAmount : static_cast<int>(card->Suit);
        return std::pair(group, card->Strength(trump));
    });
}

// Trump plays no part, and cards of equal rank come in no particular order.
void Pile::SortByRank() {
    std::ranges::sort(_cards, {}, &Card::Rank);
}

void Pile::Shuffle() {
    ArrayExtensions::Shuffle(_cards);
}

std::string Pile::ToString() const {
    if (_cards.empty()) return "[EmptyPile]";
    return "[" + Join(",", _cards | std::views::transform(&Card::ToString)) + "]";
}

CardList PileHelper::GetAllCards() {
    constexpr auto totalCards = RankHelper::GetAllRanks().size() * SuitHelper::GetAllSuits().size();
    // Six ranks times four suits; a change to either list stops the build here until the deck size
    // agrees.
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
