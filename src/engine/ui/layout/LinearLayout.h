// Children one after another: in a column from the top, or in a row from the left.
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

struct LinearLayoutSettings {
    Insets Padding;
    float Spacing = 0;
    Alignment ChildAlignment = Alignment::TopLeft;
    /// Children get the size that they ask for; otherwise they keep the size that they have.
    bool ControlsWidth = true;
    bool ControlsHeight = true;
    /// Every child counts as flexible.
    bool ExpandsWidth = false;
    bool ExpandsHeight = false;
    /// A scaled child takes up its scaled size. A change of scale alone starts no new layout.
    bool UsesScaleInWidth = false;
    bool UsesScaleInHeight = false;
};

class LinearLayout : public WithSettings<LinearLayoutSettings, LayoutGroup> {
public:
    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;
    bool ControlsSize(Axis axis) const override;

protected:
    LinearLayout(Axis direction, LinearLayoutSettings settings) : WithSettings(settings), _direction(direction) {}

private:
    struct Slot {
        SceneObject* Item;
        LayoutSize Wish;
        float Scale;
    };

    std::vector<Slot> Slots(Axis axis) const;
    LayoutSize Total(const std::vector<Slot>& slots, Axis axis) const;
    void ArrangeAlong(const std::vector<Slot>& slots, Axis axis);
    void ArrangeAcross(const std::vector<Slot>& slots, Axis axis);
    void PlaceIn(const Slot& slot, Axis axis, float start, float room);

    Axis _direction;
};

class VerticalLayout final : public LinearLayout {
public:
    explicit VerticalLayout(LinearLayoutSettings settings = {}) : LinearLayout(Axis::Vertical, settings) {}
};

class RowLayout final : public LinearLayout {
public:
    explicit RowLayout(LinearLayoutSettings settings = {}) : LinearLayout(Axis::Horizontal, settings) {}
};
