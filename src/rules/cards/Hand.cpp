/*
 * Decides which cards of a hand may be played and marks them. `CanPlay` holds the rule, `Playable`
 * applies it to a whole hand against the game's current trick, and the two public overloads differ
 * only in whether the cards they return can be changed.
 */
#include "rules/cards/Hand.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "rules/match/IGame.h"

namespace EuchreGame {

namespace {

/// The rule of `GetPlayableCards`, for read-only cards and changeable ones alike.
template <class Cards>
Cards Playable(const Cards& held, const Hand& hand, const IGame& game) {
    const Trick& trick = game.CurrentRound().CurrentTrick();
    const Suit trump = game.CurrentRound().TrumpInfo.Trump;

    Cards playable;
    playable.reserve(held.size());
    std::ranges::copy_if(held, std::back_inserter(playable),
                         [&](const auto& card) { return HandHelper::CanPlay(*card, hand, trick, trump); });

    // When trump is led, the left bower moves to the end and the others keep their order: left
    // bower, nine, ace becomes nine, ace, left bower.
    if (trick.GetLeadingSuit() == trump) {
        const auto left = std::ranges::find_if(playable, [&](const auto& card) { return card->IsLeftBower(trump); });
        if (left != playable.end()) std::rotate(left, std::next(left), playable.end());
    }
    return playable;
}

}  // namespace

// The mark sits on the shared card object, so everyone who holds the card sees it, and it stays
// until it is set again.
void Hand::MakeAllCardsPlayable() {
    for (const CardPtr& card : MutableCards()) card->SetIsPlayableThisTurn(true);
}

void Hand::MakeAllCardsUnplayable() {
    for (const CardPtr& card : MutableCards()) card->SetIsPlayableThisTurn(false);
}

ConstCardList Hand::GetPlayableCardsForThisTurn() const {
    ConstCardList cards = Cards();
    ConstCardList marked;
    marked.reserve(cards.size());
    std::ranges::copy_if(cards, std::back_inserter(marked), &Card::IsPlayableThisTurn);
    if (marked.empty()) marked = std::move(cards);
    return marked;
}

// Suits are compared as they count in play. With hearts as trump, a led jack of diamonds asks for
// hearts, and a held jack of diamonds does not oblige its owner to follow a diamond lead. It does
// not check that `card` is in `hand`.
bool HandHelper::CanPlay(const Card& card, const Pile& hand, const Trick& trick, Suit trump) {
    if (trick.Turns.empty()) return true;
    const Suit led = trick.Turns.front().PlayedCard->EffectiveSuit(trump);
    const auto follows = [&](const ConstCardPtr& held) { return held->EffectiveSuit(trump) == led; };
    // Any card will do once nothing in the hand can follow.
    return card.EffectiveSuit(trump) == led || std::ranges::none_of(hand.Cards(), follows);
}

ConstCardList HandHelper::GetPlayableCards(const Hand& hand, const IGame& game) {
    return Playable(hand.Cards(), hand, game);
}

CardList HandHelper::GetPlayableCards(Hand& hand, const IGame& game) {
    return Playable(hand.MutableCards(), hand, game);
}

ConstCardList HandHelper::GetAllCards(const Hand& hand) {
    return hand.Cards();
}

// Sorts its own copy of the list, so the caller's order stays as it was, though the card objects
// are the same.
CardList HandHelper::GroupAndSort(CardList cards) {
    std::ranges::sort(cards, {}, [](const CardPtr& card) { return std::pair(card->Suit, card->Rank); });
    return cards;
}

}  // namespace EuchreGame
