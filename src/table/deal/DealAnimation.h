// Shows a deal: twenty sprites fly to the hands in packets of three and two, and the next is turned up.
#pragma once

#include <array>
#include <vector>

#include "game/hooks/ITableHooks.h"
#include "table/deal/DummyDeck.h"
#include "table/hands/HandView.h"
#include "table/indicators/CandidateView.h"

namespace EuchreGame {

/// The sprites are stand-ins: the real cards are in the hands already, hidden.
class DealAnimation final : public Component {
public:
    static constexpr float TIME_FOR_CARD_TO_BE_DEALT_TO_HAND_DEFAULT = 0.25f;

    Task<> DoAnimation(DealAnimationInfo info, bool doFastDealing);
    /// Reads where the hands' cards lie now.
    void ResetAnimation();

    /// Who gets the card with that place in the order of dealing.
    static Seat SeatOfCard(Seat dealerSeat, int cardIndex);

    Vec3 m_StartPoint{0, 0, -1};
    Handle<SceneObject> m_TransformOfRemainingCards;
    /// The sprite that is turned up.
    Handle<CardView> m_CandidateCardView;
    Handle<CandidateView> m_CandidateView;
    /// In the order of dealing. Each has a `CardView`.
    std::vector<Handle<SceneObject>> m_CardObjects;
    /// The seconds between two cards of the first pass, and of the second.
    float m_TimerFirstDeal = 0.3f;
    float m_TimerSecondDeal = 0.3f;
    Handle<DummyDeck> m_DummyDeckUnderTrump;

protected:
    void OnStart() override { m_OriginalPositionOfRemainingCards = m_TransformOfRemainingCards->Pose().Position(); }

private:
    /// The way to one hand.
    struct Path {
        std::vector<Vec3> EndPositions;
        Vec3 TangentPoint;
        Vec3 EndScale;
        int CardsDealt = 0;
    };

    void MoveAlongBezier(Seat seatDelt, int cardIndex);
    void TurnUpCandidate();

    std::array<Path, 4> _paths;
    Vec3 m_OriginalPositionOfRemainingCards;
    float m_TimeForCardToMoveToHand = TIME_FOR_CARD_TO_BE_DEALT_TO_HAND_DEFAULT;
    DealAnimationInfo m_CurrentDealAnimationInfo;
};

}  // namespace EuchreGame
