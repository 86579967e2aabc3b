#include "kit/Room.h"

#include <algorithm>
#include <utility>

#include "base/Global.h"
#include "engine/app/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "kit/Theme.h"

namespace Kit {
namespace {

struct StripSource {
    std::function<FooterStrip()> Get;
};

FooterStrip CurrentStrip() {
    const auto* source = Global<StripSource>::Find();
    return source && source->Get ? source->Get() : FooterStrip();
}

bool IsAnythingAboveMoving(const SceneObject& object) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (Tween::IsAnyRunning(*above)) return true;
    }
    return false;
}

/// The shift, in pixels, that brings the span [low, high] within [min, max], or centres it there when it is longer.
float ShiftInto(float low, float high, float min, float max) {
    if (high - low > max - min) return (min + max) / 2 - (low + high) / 2;
    if (low < min) return min - low;
    return high > max ? max - high : 0;
}

}  // namespace

void SetFooterStripSource(std::function<FooterStrip()> source) {
    Global<StripSource>::Get().Get = std::move(source);
}

Rect Room() {
    const Rect safe = Screen::SafeArea();
    const FooterStrip strip = CurrentStrip();
    if (strip.Height <= 0) return safe;
    // The strip lies on the safe area's edge; a gap parts it from what lies beside it, as any two parts of a surface.
    const float taken = std::min(strip.Height + Gap * Screen::Density(), safe.Height);
    if (strip.IsOnTop) return {safe.X, safe.Y, safe.Width, safe.Height - taken};
    return {safe.X, safe.Y + taken, safe.Width, safe.Height - taken};
}

void StaysInRoom::OnLateFrame() {
    if (IsAnythingAboveMoving(Object())) return;
    const Vec2 size = Box().Size();
    const Vec3 scale = Pose().LocalScale();
    const Rect now = Canvas::ScreenRect(Object());
    if (size.Y <= 0 || scale.Y <= 0 || now.Height <= 0) return;

    // Where the parent put the panel, from where it is now.
    const float pixelsPerUnit = now.Height / (size.Y * scale.Y);
    const Vec2 pivot = now.Min() + now.Size() * Box().Pivot();
    const Vec2 home = pivot - _shift * pixelsPerUnit;
    const Vec2 homeSize = now.Size() / _scale;
    if (!Rect{0, 0, Screen::Size().X, Screen::Size().Y}.Contains(home)) return Undo();  // put away, not shown

    const Rect within = Room();
    if (within.IsEmpty()) return Undo();
    const float fit = std::min({1.0f, within.Width / homeSize.X, within.Height / homeSize.Y});
    const Vec2 fitted = homeSize * fit;
    const Vec2 min = home - fitted * Box().Pivot();
    const Vec2 shift{ShiftInto(min.X, min.X + fitted.X, within.X, within.Max().X),
                     ShiftInto(min.Y, min.Y + fitted.Y, within.Y, within.Max().Y)};

    const Vec2 nextShift = shift / pixelsPerUnit;
    if (nextShift == _shift && fit == _scale) return;
    Box().SetAnchoredPosition(Box().AnchoredPosition() - _shift + nextShift);
    Pose().SetLocalScale({scale.X / _scale * fit, scale.Y / _scale * fit, scale.Z});
    _shift = nextShift;
    _scale = fit;
}

void StaysInRoom::Undo() {
    if (_shift == Vec2() && _scale == 1) return;
    const Vec3 scale = Pose().LocalScale();
    Box().SetAnchoredPosition(Box().AnchoredPosition() - _shift);
    Pose().SetLocalScale({scale.X / _scale, scale.Y / _scale, scale.Z});
    _shift = {};
    _scale = 1;
}

}  // namespace Kit
