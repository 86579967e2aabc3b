#include "rules/cards/Hand.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "rules/match/IGame.h"

namespace EuchreGame {

void Hand::MakeAllCardsPlayable() {
    for (const CardPtr& card : Cards) card->SetIsPlayableThisTurn(true);
}

void Hand::MakeAllCardsUnplayable() {
    for (const CardPtr& card : Cards) card->SetIsPlayableThisTurn(false);
}

CardList Hand::GetPlayableCardsForThisTurn() const {
    CardList marked;
    marked.reserve(Cards.size());
    std::ranges::copy_if(Cards, std::back_inserter(marked), &Card::IsPlayableThisTurn);
    if (marked.empty()) marked = Cards;
    return marked;
}

bool HandHelper::CanPlay(const Card& card, const Pile& hand, const Trick& trick, Suit trump) {
    if (trick.Turns.empty()) return true;
    const Suit led = trick.Turns.front().PlayedCard->EffectiveSuit(trump);
    const auto follows = [&](const CardPtr& held) { return held->EffectiveSuit(trump) == led; };
    return card.EffectiveSuit(trump) == led || std::ranges::none_of(hand.Cards, follows);
}

CardList HandHelper::GetPlayableCards(const Hand& hand, const IGame& game) {
    const Trick& trick = game.CurrentRound().CurrentTrick();
    const Suit trump = game.CurrentRound().TrumpInfo.Trump;

    CardList playable;
    playable.reserve(hand.Cards.size());
    std::ranges::copy_if(hand.Cards, std::back_inserter(playable),
                         [&](const CardPtr& card) { return CanPlay(*card, hand, trick, trump); });

    if (trick.GetLeadingSuit() == trump) {
        const auto left = std::ranges::find_if(playable, [&](const CardPtr& card) { return card->IsLeftBower(trump); });
        if (left != playable.end()) std::rotate(left, std::next(left), playable.end());
    }
    return playable;
}

CardList HandHelper::GetAllCards(const Hand& hand) {
    return hand.Cards;
}

CardList HandHelper::GroupAndSort(CardList cards) {
    std::ranges::sort(cards, {}, [](const CardPtr& card) { return std::pair(card->Suit, card->Rank); });
    return cards;
}

}  // namespace EuchreGame
