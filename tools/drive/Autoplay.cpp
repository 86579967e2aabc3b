#include "drive/Autoplay.h"

#include <optional>

#include "base/Errors.h"
#include "drive/Player.h"
#include "drive/Prompts.h"
#include "rules/EuchreGameEvents.h"

namespace Drive {

using namespace EuchreGame;

namespace {

/// Longer than any window takes to open or close, so that a tap finds its button where it was seen.
constexpr double SecondsBetweenLooks = 0.3;
/// What is in the way and is no known prompt gets the Back key, every ten seconds or so.
constexpr int LooksBeforeBack = 33;
/// Three minutes, which outlasts any ad.
constexpr int LooksBeforeGivingUp = 600;

}  // namespace

void Autoplay::PlayHands(int count) {
    PlayUntil([this, target = _hands + count] { return _hands >= target; });
}

void Autoplay::PlayGames(int count) {
    PlayUntil([this, target = _games + count] { return _games >= target; });
}

void Autoplay::PlayTaps(int count) {
    PlayUntil([this, target = _taps + count] { return _taps >= target; });
}

void Autoplay::PlayUntil(const std::function<bool()>& isDone) {
    Player player(_engine);
    _engine.BringToForeground();
    for (_idleLooks = 1; !isDone(); ++_idleLooks) {
        if (_idleLooks > LooksBeforeGivingUp)
            throw InvalidOperation("the game does not go on. " + Player::DescribeScreen());
        FollowTheGame();
        if (!AnswerOnce() && _idleLooks % LooksBeforeBack == 0) player.PressKey(Key::Back);
        if (!isDone()) player.Wait(SecondsBetweenLooks);
    }
}

void Autoplay::FollowTheGame() {
    if (_followed || !EuchreGameEvents::Instance()) return;
    _followed = EuchreGameEvents::Instance();
    const auto noteProgress = [this](const IPlayerController&) { _idleLooks = 1; };
    _followed->OnStartBid.Add(this, noteProgress);
    _followed->OnStartTrumpDecision.Add(this, noteProgress);
    _followed->OnStartTurn.Add(this, noteProgress);
    _followed->OnFinishRound.Add(this, [this](const IGame&) { ++_hands; });
    _followed->OnFinishGame.Add(this, [this](const IGame&) {
        ++_hands;
        ++_games;
    });
}

bool Autoplay::AnswerOnce() {
    const std::optional<Vec2> point = ChooseAnswer(_chance);
    if (!point) return false;
    Player(_engine).TapAt(*point);
    ++_taps;
    return true;
}

}  // namespace Drive
