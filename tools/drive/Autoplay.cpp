#include "drive/Autoplay.h"

#include <algorithm>
#include <vector>

#include "base/Errors.h"
#include "drive/Player.h"
#include "drive/Prompts.h"
#include "engine/ui/Inspection.h"
#include "rules/EuchreGameEvents.h"
#include "table/cards/CardView.h"

namespace Drive {

using namespace EuchreGame;

namespace {

/// Longer than any window takes to open or close, so that a tap finds its button where it was seen.
constexpr double SecondsBetweenLooks = 0.3;
/// What is in the way and is no known prompt gets the Back key, every ten seconds or so.
constexpr int LooksBeforeBack = 33;
/// Three minutes, which outlasts any ad.
constexpr int LooksBeforeGivingUp = 600;

bool IsPlayableCard(const ScreenItem& item) {
    const auto* card = item.Object->Find<CardView>();
    return card && card->IsInteractable();
}

std::vector<Vec2> TapPointsFor(const Prompt& prompt, const std::vector<ScreenItem>& items) {
    const bool asksForCard =
        !prompt.AsksForCard.empty() && std::ranges::count(items, prompt.AsksForCard, &ScreenItem::Name) > 0;
    std::vector<Vec2> points;
    for (const ScreenItem& item : items) {
        if (!item.IsControl || !item.TapPoint) continue;
        const auto weight =
            asksForCard ? (IsPlayableCard(item) ? 1 : 0)
                        : std::ranges::count_if(prompt.Answers, [&](auto answer) { return item.Matches(answer); });
        points.insert(points.end(), static_cast<std::size_t>(weight), *item.TapPoint);
    }
    return points;
}

}  // namespace

void Autoplay::PlayHands(int count) {
    PlayUntil([this, target = _hands + count] { return _hands >= target; });
}

void Autoplay::PlayGames(int count) {
    PlayUntil([this, target = _games + count] { return _games >= target; });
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
    const auto noteProgress = [this](IPlayerController&) { _idleLooks = 1; };
    _followed->OnStartBid.Add(this, noteProgress);
    _followed->OnStartTrumpDecision.Add(this, noteProgress);
    _followed->OnStartTurn.Add(this, noteProgress);
    _followed->OnFinishRound.Add(this, [this](IGame&) { ++_hands; });
    _followed->OnFinishGame.Add(this, [this](IGame&) {
        ++_hands;
        ++_games;
    });
}

bool Autoplay::AnswerOnce() {
    const std::vector<ScreenItem> items = Inspection::Items();
    for (const Prompt& prompt : KnownPrompts()) {
        const std::vector<Vec2> points = TapPointsFor(prompt, items);
        if (points.empty()) continue;
        Player(_engine).TapAt(points[_chance.Range(0, static_cast<int>(points.size()))]);
        ++_taps;
        return true;
    }
    return false;
}

}  // namespace Drive
