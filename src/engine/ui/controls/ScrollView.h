// A window on content that is larger than it, moved by dragging, flinging or the wheel.
#pragma once

#include <optional>

#include "base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"

struct ScrollSettings {
    bool IsHorizontal = false;
    bool IsVertical = true;
    /// The content can be pulled past its ends, and springs back.
    bool IsElastic = true;
    /// Of the thin bar that shows while the content moves.
    Color IndicatorColor{0.5f, 0.5f, 0.5f, 0.7f};
};

/// Runs on unscaled time. The view is the rectangle of the content's parent.
class ScrollView : public Component, public DragListener, public WheelListener {
public:
    explicit ScrollView(ScrollSettings settings = {}) : Settings(settings) {}

    ScrollSettings Settings;
    Handle<SceneObject> Content;
    /// Carries the normalized position.
    Event<Vec2> OnValueChanged;

    /// Clips this object and gives it the usual `Content`: a child at the top left that fits its own content along
    /// the axes that scroll, and the view along the other. Add a layout to it.
    SceneObject& AddContent();

    /// (0, 0) is the bottom left end and (1, 1) the top right one. Content that fits the view reads as (0, 1).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().X, position}); }
    /// Scrolls, at once, as little as brings a descendant into view.
    void Reveal(SceneObject& descendant);
    void StopMovement();

    bool WantsDrag(Vec2 direction) const override;
    void OnDragPossible(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// All of these count from the content's top left corner, rightwards and downwards, to that of the view.
    struct Extent {
        Vec2 Offset;
        Vec2 Min;
        Vec2 Max;
        Vec2 ViewSize;

        Vec2 Clamp(Vec2 offset) const;
    };

    struct Grip {
        int Finger;
        Vec2 Point;
        Vec2 Offset;
    };

    SceneObject& View() const { return *Content->Parent(); }
    bool Scrolls(Axis axis) const;
    Extent Measure() const;
    void MoveTo(Vec2 offset);
    void Coast(const Extent& extent, float seconds);
    void ShowIndicator(const Extent& extent);

    std::optional<Grip> _grip;
    std::optional<Vec2> _wheelTarget;
    std::optional<Vec2> _lastOffset;
    Vec2 _velocity;
    float _indicatorSeconds = 0;
    Handle<Image> _indicator;
};
