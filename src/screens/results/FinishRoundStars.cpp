/*
 * Lights one team's stars in step with the tricks, finding each star by its trick number and not
 * by its place in the list. A trick that the other team took still uses up its turn, so it leaves
 * a gap in the row.
 */
#include "screens/results/FinishRoundStars.h"

#include <algorithm>

#include "table/animation/AnimationHelper.h"

namespace EuchreGame::UI {
namespace {

constexpr float GrowSeconds = 0.2f;

}  // namespace

Task<> FinishRoundStars::EnableStars(std::vector<ConstTrickPtr> tricks, std::array<Seat, 2> teamSeats) const {
    DisableStars();
    int index = 0;
    for (const ConstTrickPtr& trick : tricks) {
        // The wait comes before the check, so two rows started together stay in step: if the
        // winners are Us, Them, Us, one row lights 1 and 3 and the other lights 2.
        co_await WaitSeconds(AnimationHelper::AnimationConfig().EndRoundPopup_StarAppearInterleave);
        ++index;
        if (trick->WinnerSeat == teamSeats[0] || trick->WinnerSeat == teamSeats[1]) EnableStar(index);
    }
}

void FinishRoundStars::EnableStar(int index) const {
    SceneObject& star = *GetStar(index);
    star.SetActive(true);
    AnimationHelper::ScaleUp(star, Vec3::All(1), {}, GrowSeconds);
    GetParticles(index)->Play();
}

void FinishRoundStars::DisableStars() const {
    for (const Entry& entry : entries) entry.star->SetActive(false);
}

FinishRoundStars::Entry FinishRoundStars::GetEntry(int index) const {
    // Without a match the handles are empty, and EnableStar dereferences them, so entries must
    // cover each trick number that gets lit.
    const auto found = std::ranges::find(entries, index, &Entry::amount);
    return found == entries.end() ? Entry() : *found;
}

}  // namespace EuchreGame::UI
