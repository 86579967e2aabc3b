// The cards that one seat holds. They are its object's children, which a layout places.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "rules/match/IGame.h"
#include "table/cards/CardView.h"

namespace EuchreGame {

class HandView final : public Component {
public:
    HandView(EuchreGame::Seat seat, std::shared_ptr<const Configurations> configurations)
        : _seat(seat), _configurations(std::move(configurations)) {}

    EuchreGame::Seat Seat() const { return _seat; }
    /// Null before the first deal.
    const ConstHandPtr& Hand() const { return _hand; }
    /// In the order in which they came.
    std::span<const Handle<CardView>> Cards() const { return _cards; }
    /// Empty for a card that is not here.
    Handle<CardView> GetCard(const ConstCardPtr& card) const;
    void RemoveCard(const ConstCardPtr& card);
    /// Where the five dealt cards lie. Throws when fewer are held.
    std::vector<Vec3> HandCardPositions() const;

    void EnableInputForPlayableCards();
    void DisableHandInput(bool changeColor);
    void ResetCardsColor();
    /// Lights the cards that would be trump, and leaves the others as they are.
    void HighlightCardsOfSuit(Suit suit);
    void SetStateOfCardViews(bool state);
    void RevealHand();
    void HideHand();

protected:
    void OnStart() override;

private:
    void CreateHand(const IPlayerController& player, const ConstHandPtr& hand);
    void OnLoadGame(const IGame& game);
    void AddTrumpCandidateToDealerHand(const IPlayerController& dealer, const IPlayerController& caller,
                                       const ConstCardPtr& card);

    void TakeHand(ConstHandPtr hand);
    void AddCardToHand(const ConstCardPtr& card);
    void SetFlipOfCard(CardView& view) const;
    void AddUpCard(const ConstCardPtr& card);
    void Sort();

    EuchreGame::Seat _seat;
    std::shared_ptr<const Configurations> _configurations;
    ConstHandPtr _hand;
    std::vector<Handle<CardView>> _cards;
};

}  // namespace EuchreGame
