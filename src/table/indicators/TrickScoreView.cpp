/*
 * Lights a star for each trick that this seat wins and clears them after the round or the game.
 * Each view hears of every finished trick and compares the winner after a wait, in a routine of
 * its own. A loaded game needs no wait: its stars are rebuilt at once from the round's tricks.
 */
#include "table/indicators/TrickScoreView.h"

#include <algorithm>

#include "rules/EuchreGameEvents.h"
#include "table/animation/AnimationHelper.h"

namespace EuchreGame {
namespace {

constexpr float BounceSeconds = 0.1f;
constexpr double SecondsShownAfterGame = 2;

}  // namespace

void TrickScoreView::Hide() {
    for (const Entry& entry : entries) entry.Star->SetActive(false);
}

void TrickScoreView::OnStart() {
    Hide();
    EuchreGameEvents& events = *EuchreGameEvents::Instance();
    events.OnFinishTrick.Add(this, [this](const IGame& game, const ConstTrickPtr& trick) {
        // The number is read before the wait, because the round may have moved on when the routine
        // resumes.
        StartRoutine(Blink(trick, game.CurrentRound().TrickCount()));
    });
    events.OnFinishRound.Add(this, [this](const IGame&) {
        StartRoutine(HideAfter(AnimationHelper::AnimationConfig().Finish_Round_Event_Delay));
    });
    events.OnFinishGame.Add(this, [this](const IGame&) { StartRoutine(HideAfter(SecondsShownAfterGame)); });
    events.OnStartNewRound.Add(this, [this](const IGame&) {
        // A Blink or HideAfter still waiting would otherwise light or clear stars in the new
        // round.
        StopAllRoutines();
        Hide();
    });
    events.OnLoadGame.Add(this, &TrickScoreView::OnLoadGame);
}

TrickScoreView::Entry TrickScoreView::EntryOf(int number) const {
    const auto found = std::ranges::find(entries, number, &Entry::Amount);
    return found == entries.end() ? Entry() : *found;
}

void TrickScoreView::ShowStar(int number) {
    SceneObject& star = *GetStar(number);
    star.SetActive(true);
    AnimationHelper::BounceUp(star, TargetScaleStar, BounceSeconds);
}

void TrickScoreView::OnLoadGame(const IGame& game) {
    Hide();
    const ConstRoundPtr round = game.History().GetCurrentRound();
    if (!round) return;
    // Counts every trick, won or not: a seat that took the first and the third lights stars 1 and
    // 3.
    for (int number = 1; const ConstTrickPtr& trick : round->Tricks()) {
        if (trick->WinnerSeat == _seat) ShowStar(number);
        ++number;
    }
}

// Takes the pointer by value, so that the routine holds its own copy through the wait and not a
// reference to the event's argument.
Task<> TrickScoreView::Blink(ConstTrickPtr trick, int number) {
    co_await WaitSeconds(timeUntilBlink);
    if (trick->WinnerSeat != _seat) co_return;
    ShowStar(number);
    GetParticles(number)->Play();
}

Task<> TrickScoreView::HideAfter(double seconds) {
    co_await WaitSeconds(seconds);
    Hide();
}

}  // namespace EuchreGame
