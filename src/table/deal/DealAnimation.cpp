#include "table/deal/DealAnimation.h"

#include <algorithm>

#include "base/Errors.h"
#include "engine/tween/TweenSequence.h"
#include "game/AnimationTimings.h"
#include "rules/Rules.h"
#include "table/cards/CardShadow.h"
#include "table/cards/CardViewRegistry.h"
#include "table/hands/HandRegistry.h"
#include "table/sounds/Sounds.h"
#include "table/themes/CardsFrontTheme.h"

namespace EuchreGame {
namespace {

/// The first card of each packet. The first packet goes to the dealer's left, and so on round the table.
constexpr std::array PacketStarts{0, 3, 5, 8, 10, 12, 15, 17};
// Four packets of 3, 2, 3 and 2 cards, once round the table.
constexpr int CardsInFirstPass = 10;

constexpr double PauseAfterLastCard = 0.2;
constexpr float UserCardTurnSeconds = 1;
constexpr float CandidateTurnSeconds = 0.5f;
constexpr double CandidateRestSeconds = 1;

std::size_t IndexOf(Seat seat) {
    if (seat < Seat::Bottom || seat > Seat::Right) throw InvalidOperation("(Vostrek): Should not happen");
    return static_cast<std::size_t>(seat);
}

/// Each spin leaves the card turned as that hand's cards are.
float GetRotationForHandTarget(Seat handTarget) {
    // By seat index. A spin of -360 ends upright, -450 ends where -90 would, and -270 where 90
    // would.
    return std::array{-360.0f, -450.0f, -180.0f, -270.0f}[IndexOf(handTarget)];
}

/// Bends the path sideways.
Vec3 GetTangentPointFromHandTarget(Seat handTarget, Vec3 start, Vec3 end) {
    const Vec3 middle = (start + end) / 2;
    // For the first entry, a path from (0, 0) to (0, -5) has its middle at (0, -2.5) and its bend
    // at (2, -2.5).
    const std::array points{middle.WithX(-2 * end.Y / 5), middle.WithY(2 * end.X / 5), middle.WithX(-2 * end.Y / 7),
                            middle.WithY(2 * end.X / 2.7f)};
    return points[IndexOf(handTarget)];
}

void RenderCardView(CardView& view, const Card& card) {
    view.SetRank(card.Rank);
    view.SetSuit(card.Suit);
    view.UpdateView();
    // The setters change only the stored card; the face follows when the theme announces its set
    // again.
    CardsFrontTheme::Instance()->TriggerCardFontTheme();
}

}  // namespace

Seat DealAnimation::SeatOfCard(Seat dealerSeat, int cardIndex) {
    // Counts the packets begun so far. For card 4 the first start beyond it is 5, at index 2, so
    // it belongs to the second packet and goes two seats on from the dealer. Cards 17 to 19 give
    // 8, which comes round to the dealer.
    const auto packets = std::ranges::upper_bound(PacketStarts, cardIndex) - PacketStarts.begin();
    return static_cast<Seat>((IndexOf(dealerSeat) + packets) % Rules::PlayersAmount);
}

Task<> DealAnimation::DoAnimation(DealAnimationInfo info, bool doFastDealing) {
    m_TimeForCardToMoveToHand = doFastDealing ? AnimationHelper::AnimationConfig().TimeForCardToBeDealtInBetweenRounds
                                              : TIME_FOR_CARD_TO_BE_DEALT_TO_HAND_DEFAULT;
    m_CurrentDealAnimationInfo = info;
    // The candidate must be a card of the deck: for any other, GetCard gives an empty handle, and
    // it is used here at once.
    CardViewRegistry::Instance()->GetCard(info.CandidateCard)->SetCardViewable(true);
    ResetAnimation();
    m_DummyDeckUnderTrump->SetVisibilityOfDummyDeck(true);
    // An ordered-up card sent the deck off the table in an earlier hand, so each deal puts it back
    // in place.
    m_DummyDeckUnderTrump->Pose().SetPosition(m_CandidateCardView->Pose().Position());

    for (int i = 0; i < Rules::TotalDistributedCards; ++i) {
        MoveAlongBezier(SeatOfCard(info.DealerSeat, i), i);
        const double interval = i < CardsInFirstPass ? m_TimerFirstDeal : m_TimerSecondDeal;
        // This spaces the starts, not the landings, as the flights run on by themselves. With the
        // default timers the loop takes 19 times 0.3 and then 0.2, or 5.9 seconds.
        co_await WaitSeconds(i + 1 < Rules::TotalDistributedCards ? interval : PauseAfterLastCard);
    }

    TurnUpCandidate();
    // Counted from the start of the turn, which takes half of it.
    co_await WaitSeconds(CandidateRestSeconds);
    m_CandidateView->SetCandidateVisibility(true);
}

void DealAnimation::ResetAnimation() {
    m_TransformOfRemainingCards->Pose().SetPosition(m_OriginalPositionOfRemainingCards);
    for (const Seat seat : EnumValues<Seat>) {
        const HandView& hand = *HandRegistry::Instance()->GetHandView(seat);
        Path& path = _paths[IndexOf(seat)];
        // A whole new Path also sets CardsDealt back to 0. The hand must offer a place for each
        // card it is dealt: front() needs the first, and at() throws for one that is missing.
        path = {.EndPositions = hand.HandCardPositions(), .EndScale = hand.Pose().Scale()};
        path.TangentPoint = GetTangentPointFromHandTarget(seat, m_StartPoint, path.EndPositions.front());
    }
}

void DealAnimation::MoveAlongBezier(Seat seatDelt, int cardIndex) {
    Sounds::Instance()->PlayCardMove();
    SceneObject& card = *m_CardObjects.at(cardIndex);
    Path& path = _paths[IndexOf(seatDelt)];
    const int place = path.CardsDealt++;
    const float seconds = m_TimeForCardToMoveToHand;

    // ShuffleAnimation switches the shadows off while the cards are stacked.
    card.Get<CardShadow>().SetEnabled(true);
    const Bezier curve{m_StartPoint, path.TangentPoint, path.TangentPoint, path.EndPositions.at(place)};
    Tween::MoveAlong(card, {curve}, seconds).SetEase(Ease::InOutCubic);
    Tween::Scale(card, path.EndScale, seconds);

    // The spin and the flip both change the card's rotation, so they run one after the other.
    TweenSequence turns(card);
    turns.Append(Tween::Spin(card, {0, 0, 1}, GetRotationForHandTarget(seatDelt), seconds));
    if (seatDelt != Seat::Bottom) return;
    // The same place picks the landing spot and the card, so the sprite ends where its card lies
    // in the hand. The face is set while the back still shows.
    RenderCardView(card.Get<CardView>(), *m_CurrentDealAnimationInfo.PlayerCards.at(place));
    turns.Append(Tween::RotateLocal(card, CardMotion::FaceUp, UserCardTurnSeconds));
}

void DealAnimation::TurnUpCandidate() {
    m_CandidateView->Pose().SetPosition(m_CandidateCardView->Pose().Position());
    // Done before the turn, so that the right face comes into view.
    RenderCardView(*m_CandidateCardView, *m_CurrentDealAnimationInfo.CandidateCard);
    Sounds::Instance()->PlayCardMove();
    m_CandidateCardView->Object().Get<CardShadow>().SetEnabled(true);
    Tween::RotateLocal(m_CandidateCardView->Object(), CardMotion::FaceUp, CandidateTurnSeconds);
}

}  // namespace EuchreGame
