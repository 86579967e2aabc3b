/*
 * Turns drags, wheel notches and leftover speed into one offset between the top left corners of
 * the content and the view. Measure derives that offset and its limits from the rectangles, and
 * MoveTo writes a new one back as an anchored position. A drag moves the content at once, while
 * the wheel sets a target and a release leaves a velocity, both of which Coast plays out in
 * OnLateFrame. The same step compares offsets between frames to track the velocity, show the
 * indicator and raise OnValueChanged.
 */
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>
#include <utility>

#include "base/Maths.h"
#include "engine/app/Screen.h"
#include "engine/graphics/DrawList.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/layout/LayoutItem.h"

namespace {

// Rates are of exponential decay, for each second.
constexpr float FrictionRate = 2.5f;
constexpr float BrakeRate = 30;
constexpr float SpringRate = 14;
constexpr float WheelRate = 22;
constexpr float VelocityMemoryRate = 20;

constexpr float WheelNotchDp = 64;
constexpr float SlowestDpPerSecond = 10;
constexpr float RestingDistanceDp = 0.2f;

constexpr float IndicatorWidthDp = 3;
constexpr float ShortestIndicatorDp = 24;
constexpr float IndicatorSeconds = 0.9f;
constexpr float IndicatorFadeSeconds = 0.3f;

/// Between a direction in the scene, y up, and the change of offset that moving the content that way makes.
constexpr Vec2 ContentToOffset{-1, 1};

constexpr Axis Axes[] = {Axis::Horizontal, Axis::Vertical};

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// The content follows ever less, and never leaves the view.
float Resist(float pull, float viewLength) {
    // A small pull moves the content by 0.6 of itself and a huge one approaches viewLength: in a
    // view of 300, a pull of 100 gives 50 and one of 500 gives 150.
    return viewLength > 0 ? pull * viewLength / (std::abs(pull) + viewLength / 0.6f) : 0;
}

/// How many of an object's units make a density-independent pixel.
float UnitsPerDp(const SceneObject& object) {
    const float scale = Canvas::ToScreen(object).AxisY.Length();
    return scale > 0 ? Screen::Density() / scale : 1;
}

}  // namespace

Vec2 ScrollView::Extent::Clamp(Vec2 offset) const {
    return {std::clamp(offset.X, Min.X, Max.X), std::clamp(offset.Y, Min.Y, Max.Y)};
}

SceneObject& ScrollView::AddContent() {
    Object().Add<ClipRect>();
    Content = Object().AddChild("Content");
    // Along a scrolling axis both anchors meet at the top left, which leaves the size to
    // FitToContent; along the other they stretch the content over the view.
    Content->Box()
        .SetPivot({0, 1})
        .SetAnchors({0, Settings.IsVertical ? 1.0f : 0.0f}, {Settings.IsHorizontal ? 0.0f : 1.0f, 1})
        .SetOffsets({}, {});
    Content->Add<FitToContent>(FitSettings{.Width = Settings.IsHorizontal, .Height = Settings.IsVertical});
    return *Content;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Extent extent = Measure();
    const Vec2 range = extent.Max - extent.Min;
    const Vec2 way = extent.Offset - extent.Min;
    // The offset grows downwards but the position upwards: with a range of 600 and an offset of
    // 150, Y reads 0.75.
    return {range.X > 0 ? way.X / range.X : 0, range.Y > 0 ? 1 - way.Y / range.Y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Canvas::RefreshAll();
    StopMovement();
    const Extent extent = Measure();
    MoveTo(extent.Min + (extent.Max - extent.Min) * Vec2{position.X, 1 - position.Y});
}

void ScrollView::Reveal(SceneObject& descendant) {
    Canvas::RefreshAll();
    StopMovement();
    const Rect view = View().Box().Local();
    const Rect world = descendant.Box().World();
    const Vec2 min = View().Pose().ToLocal(Vec3::From(world.Min())).Xy();
    const Vec2 max = View().Pose().ToLocal(Vec3::From(world.Max())).Xy();
    // Zero for an edge already inside. A descendant that ends 30 past the right edge shifts by
    // -30. One larger than the view cannot fit, and the outer max and min then align its left and
    // top edges.
    const Vec2 shift{std::max(std::min(view.Max().X - max.X, 0.0f), view.X - min.X),
                     std::min(std::max(view.Y - min.Y, 0.0f), view.Max().Y - max.Y)};
    const Extent extent = Measure();
    MoveTo(extent.Clamp(extent.Offset + shift * ContentToOffset));
}

void ScrollView::StopMovement() {
    _velocity = {};
    _wheelTarget.reset();
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return Scrolls(std::abs(direction.X) > std::abs(direction.Y) ? Axis::Horizontal : Axis::Vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!Content) return;
    StopMovement();
    // The point is in the view's space, which stays put while the content moves. OnDrag works from
    // this start rather than from the last event, so a pull past an end is retraced on the way
    // back.
    _grip = Grip{event.Finger, Canvas::ToLocal(View(), event.Position), Measure().Offset};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!Content || !_grip || _grip->Finger != event.Finger) return;
    const Extent extent = Measure();
    const Vec2 wanted = _grip->Offset + (Canvas::ToLocal(View(), event.Position) - _grip->Point) * ContentToOffset;
    const Vec2 allowed = extent.Clamp(wanted);
    const Vec2 pull = Settings.IsElastic ? wanted - allowed : Vec2();
    MoveTo(allowed + Vec2{Resist(pull.X, extent.ViewSize.X), Resist(pull.Y, extent.ViewSize.Y)});
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_grip && _grip->Finger == event.Finger) _grip.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!Content || _grip) return;
    const Vec2 notches =
        Settings.IsVertical ? Vec2{event.Delta.X, -event.Delta.Y} : Vec2{event.Delta.X - event.Delta.Y};
    const Extent extent = Measure();
    _velocity = {};
    // Counting from the pending target lets quick notches add up: a second one before arrival aims
    // 128 dp away, not 64 dp from wherever the content has got to.
    _wheelTarget = extent.Clamp(_wheelTarget.value_or(extent.Offset) + notches * WheelNotchDp * UnitsPerDp(View()));
}

void ScrollView::OnLateFrame() {
    if (!Content) return;
    Canvas::RefreshAll();
    const float seconds = Time::UnscaledDelta();
    if (!_grip) Coast(Measure(), seconds);

    const Extent extent = Measure();
    const Vec2 moved = extent.Offset - _lastOffset.value_or(extent.Offset);
    _lastOffset = extent.Offset;
    // Blends in the latest speed, about 28% of it in a frame of 1/60 s, so one uneven frame hardly
    // shows in the fling. A finger that rests before letting go lets the velocity die away. Zero
    // seconds would divide by zero.
    if (_grip && seconds > 0) _velocity += (moved / seconds - _velocity) * (1 - Decay(VelocityMemoryRate, seconds));

    if (moved != Vec2()) _indicatorSeconds = IndicatorSeconds;
    if (_indicatorSeconds > 0) {
        _indicatorSeconds -= seconds;
        ShowIndicator(extent);
    }
    if (moved != Vec2()) OnValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
    StopMovement();
    _grip.reset();
    // Without a last offset, the first frame after enabling counts as no movement, whatever
    // happened to the content in between.
    _lastOffset.reset();
    _indicatorSeconds = 0;
    if (_indicator) _indicator->SetTint(Color::Clear());
}

bool ScrollView::Scrolls(Axis axis) const {
    return axis == Axis::Horizontal ? Settings.IsHorizontal : Settings.IsVertical;
}

ScrollView::Extent ScrollView::Measure() const {
    const Rect view = View().Box().Local();
    const Rect content = BoundsOf(Content->Box().Local(), Content->Pose().LocalToParent());
    const Vec2 excess = content.Size() - view.Size();
    // Content that is smaller than the view rests where its pivot says.
    const Vec2 pivot = Content->Box().Pivot();
    // Zero for content larger than the view. Content 100 wide in a view of 300 with its pivot at
    // 0.5 gets -100 for both Min and Max, which centres it and leaves no range.
    const Vec2 min{std::min(excess.X, 0.0f) * pivot.X, std::min(excess.Y, 0.0f) * (1 - pivot.Y)};
    return {.Offset = {view.X - content.X, content.Max().Y - view.Max().Y},
            .Min = min,
            .Max = {std::max(excess.X, min.X), std::max(excess.Y, min.Y)},
            .ViewSize = view.Size()};
}

void ScrollView::MoveTo(Vec2 offset) {
    const Vec2 axes{Settings.IsHorizontal ? 1.0f : 0.0f, Settings.IsVertical ? 1.0f : 0.0f};
    // ContentToOffset is its own inverse, so it serves in this direction too; the zeros in axes
    // hold the content still where it does not scroll.
    const Vec2 shift = (offset - Measure().Offset) * ContentToOffset * axes;
    Content->Box().SetAnchoredPosition(Content->Box().AnchoredPosition() + shift);
}

void ScrollView::Coast(const Extent& extent, float seconds) {
    const Vec2 rest = extent.Clamp(_wheelTarget.value_or(extent.Offset));
    if (!_wheelTarget && _velocity == Vec2() && rest == extent.Offset) return;

    const float dp = UnitsPerDp(View());
    Vec2 offset = extent.Offset + _velocity * seconds;
    bool hasArrived = true;
    for (const Axis axis : Axes) {
        // The distance still to go to the wheel's target, or back to the nearest end. Zero means
        // free coasting under mild friction; otherwise BrakeRate kills the speed so that the
        // spring can win.
        const float away = Scrolls(axis) ? Along(extent.Offset - rest, axis) : 0;
        float& speed = Along(_velocity, axis);
        speed *= Decay(away == 0 ? FrictionRate : BrakeRate, seconds);
        if (std::abs(speed) < SlowestDpPerSecond * dp) speed = 0;

        const bool isNear = std::abs(away) < RestingDistanceDp * dp;
        // Takes off a share that depends on the time passed: 100 past an end, a frame of 1/60 s
        // springs back about 21. The last bit goes in one step, as decay alone would not reach
        // zero.
        Along(offset, axis) -= isNear ? away : away * (1 - Decay(_wheelTarget ? WheelRate : SpringRate, seconds));
        hasArrived = hasArrived && isNear;
    }
    if (hasArrived) _wheelTarget.reset();
    MoveTo(Settings.IsElastic ? offset : extent.Clamp(offset));
}

void ScrollView::ShowIndicator(const Extent& extent) {
    const Axis axis = Settings.IsVertical ? Axis::Vertical : Axis::Horizontal;
    const float range = Along(extent.Max - extent.Min, axis);
    if (!_indicator) {
        _indicator = View().AddChild("Scroll Indicator").Add<Image>(Color::Clear(), RoundedShape{.Radius = 100});
        _indicator->SetCatchesInput(false);
        // The bar is a child of the view, so that it does not scroll along, and a layout there
        // must not give it a place among the content.
        _indicator->Object().Add<LayoutItem>(LayoutItemSettings{.IsIgnored = true});
    }
    const float alpha = range > 0 ? Clamp01(_indicatorSeconds / IndicatorFadeSeconds) : 0;
    _indicator->SetTint(Settings.IndicatorColor.WithAlpha(Settings.IndicatorColor.A * alpha));
    if (range <= 0) return;

    const float dp = UnitsPerDp(View());
    const float width = IndicatorWidthDp * dp;
    const float view = Along(extent.ViewSize, axis);
    const float track = view - 2 * width;
    // The bar is to its track as the view is to the content: a view of 400 with a range of 600
    // fills 40% of the track, unless that is shorter than ShortestIndicatorDp.
    const float length = std::max(track * view / (view + range), ShortestIndicatorDp * dp);
    const float start = width + (track - length) * Clamp01(Along(extent.Offset - extent.Min, axis) / range);
    if (axis == Axis::Vertical) {
        _indicator->Box().Place({1, 1}, {-width, -start}, {width, length});
    } else {
        _indicator->Box().Place({0, 0}, {start, width}, {length, width});
    }
}
