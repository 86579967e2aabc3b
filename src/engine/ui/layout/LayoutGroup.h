// What the layouts that arrange an object's children have in common.
#pragma once

#include <vector>

#include "engine/ui/layout/Layout.h"

struct Insets {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float horizontal, float vertical) {
        return {horizontal, horizontal, vertical, vertical};
    }

    constexpr float Leading(Axis axis) const { return axis == Axis::Horizontal ? Left : Top; }
    constexpr float Total(Axis axis) const { return axis == Axis::Horizontal ? Left + Right : Top + Bottom; }
    bool operator==(const Insets&) const = default;
};

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class LayoutGroup : public LayoutComponent, public Measurable {
public:
    virtual void Arrange(Axis axis) = 0;
    virtual bool ControlsSize(Axis axis) const = 0;

    /// Whether the child is one that a layout arranges: active, and not asking to be ignored.
    static bool Arranges(const SceneObject& child);

protected:
    std::vector<SceneObject*> Items() const;

    /// How much of the spare room goes before the content, from the left or the top.
    static float LeadingShare(Alignment alignment, Axis axis);
    /// `start` counts from the parent's left or top edge.
    static void Place(SceneObject& item, Axis axis, float start, float size, float scale = 1);
};
