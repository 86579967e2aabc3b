/*
 * Draws one random action at a time and carries it out through a Player or the engine. Aimed taps,
 * blind taps and drags first compare their starting point with the items on the screen and stay
 * away from those whose text or name holds a warning word. All choices come from the caller's
 * random source, so the order of the draws is part of what a seed reproduces.
 */
#include "drive/Monkey.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/text/Strings.h"
#include "drive/Player.h"
#include "engine/ui/Inspection.h"

namespace Drive {
namespace {

constexpr std::string_view WarningWords[] = {"delete", "quit", "crash", "exception", "out of bounds"};

// An item without a tap point is no danger, so a mere label that says "delete" blocks nothing.
bool IsForbidden(const ScreenItem& item) {
    return item.TapPoint && std::ranges::any_of(WarningWords, [&](std::string_view word) {
               return ContainsIgnoreCase(item.Text, word) || ContainsIgnoreCase(item.Name, word);
           });
}

class Monkey {
public:
    Monkey(Engine& engine, Random& chance) : _engine(engine), _player(engine), _chance(chance) {}

    /// Mostly aimed taps, since those are what gets anywhere.
    void Act() {
        // The upper bound is left out, so the bands are 55, 10, 10, 5 and 3 in 100, and the
        // remaining 17 wait. A draw of 54 aims at a control, 55 taps anywhere and 83 waits.
        const int percent = _chance.Range(0, 100);
        if (percent < 55) return TapControl();
        if (percent < 65) return TapAnywhere();
        if (percent < 75) return Drag();
        if (percent < 80) return _player.PressKey(Key::Back);
        if (percent < 83) return LeaveAndReturn();
        Wait();
    }

private:
    void TapControl() {
        const std::vector<ScreenItem> items = Inspection::Items();
        std::vector<Vec2> points;
        for (const ScreenItem& item : items) {
            // Every item under the point is asked, not just this control, since a forbidden one
            // may share the spot.
            if (item.IsControl && item.TapPoint && IsHarmless(*item.TapPoint, items)) points.push_back(*item.TapPoint);
        }
        if (points.empty()) return Wait();
        _player.TapAt(points[_chance.Range(0, static_cast<int>(points.size()))]);
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        // A refused point is not drawn again; the turn passes without a tap and still counts as an
        // action.
        if (IsHarmless(point, Inspection::Items())) _player.TapAt(point);
    }

    void Drag() {
        const Vec2 from = AnyPoint();
        if (IsHarmless(from, Inspection::Items())) _player.Drag(from, AnyPoint());
    }

    void LeaveAndReturn() {
        _engine.SendToBackground();
        Wait();
        _engine.BringToForeground();
    }

    void Wait() { _player.Wait(_chance.Range(0.05f, 2.0f)); }

    // Braces evaluate from left to right, so x is always drawn before y.
    Vec2 AnyPoint() { return Screen::Size() * Vec2{_chance.Value(), _chance.Value()}; }

    static bool IsHarmless(Vec2 point, const std::vector<ScreenItem>& items) {
        return std::ranges::none_of(
            items, [&](const ScreenItem& item) { return item.Bounds.Contains(point) && IsForbidden(item); });
    }

    Engine& _engine;
    Player _player;
    Random& _chance;
};

}  // namespace

int PlayLikeAMonkey(Engine& engine, Random& chance, int count) {
    Monkey monkey(engine, chance);
    int done = 0;
    for (; done < count && !Application::IsQuitRequested(); ++done) monkey.Act();
    return done;
}

}  // namespace Drive
