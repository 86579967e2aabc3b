/*
 * Grades a holding by a ladder of tests in which the first match decides the score. Length in
 * trump is tried first, and the side cards are graded only for holdings of at most three trumps.
 */
#include "ai/cards/MarchScore.h"

#include "ai/cards/AiUtils.h"

namespace EuchreGame::Ai {

using namespace AiUtils;

namespace {

/// What three high trumps are worth, by the side cards that go with them.
struct SideGrades {
    float TwoAces;
    float AceAndKing;
    float Ace;
};

constexpr SideGrades WithThreeBosses{.TwoAces = 4, .AceAndKing = 4, .Ace = 3.5f};
constexpr SideGrades WithLeftAceKing{.TwoAces = 2.5f, .AceAndKing = 2, .Ace = 1.5f};

float GradeSideCards(const CardGroup& cards, Suit trumpSuit, int trustedAces, const SideGrades& grades) {
    if (trustedAces >= 2) return grades.TwoAces;

    const auto sideCards = GetNonTrumpCards(cards, trumpSuit);
    // At most one trusted Ace gets this far.
    if (CountSuits(cards, trumpSuit) != 2 || !sideCards.HasRank(Rank::Ace)) return 0;
    return sideCards.HasRank(Rank::King) ? grades.AceAndKing : grades.Ace;
}

}  // namespace

float GetMarchScore(const CardGroup& cards, Suit trumpSuit, int bosses, int trustedAces) {
    const auto trumps = GetTrumpCards(cards, trumpSuit);
    const bool hasLeft = HasLeftBower(trumps, trumpSuit);
    if (trumps.Size() >= 5 && bosses >= 3) return 5;
    if (trumps.Size() >= 4 && bosses >= 3 && trustedAces >= 1) return 4.5f;
    if (trumps.Size() >= 5) return 4;
    // Four trumps with three bosses but no trusted Ace miss the 4.5 above and score 3.5 here.
    if (trumps.Size() >= 4 && bosses >= 1) return 3.5f;
    if (trumps.Size() >= 4 && hasLeft) return 3;
    if (bosses >= 3) return GradeSideCards(cards, trumpSuit, trustedAces, WithThreeBosses);
    // Four trumps with the left bower have already returned 3, so these three are the whole trump
    // holding.
    if (hasLeft && trumps.HasRank(Rank::Ace) && trumps.HasRank(Rank::King)) {
        return GradeSideCards(cards, trumpSuit, trustedAces, WithLeftAceKing);
    }
    return 0;
}

}  // namespace EuchreGame::Ai
