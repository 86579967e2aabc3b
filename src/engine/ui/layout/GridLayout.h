// Children in cells of one size, row by row from the top left.
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridLayoutSettings {
    Insets Padding;
    Vec2 CellSize{100, 100};
    Vec2 Spacing;
    Alignment ChildAlignment = Alignment::TopLeft;
    /// A flexible grid has as many columns as fit.
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;
};

class GridLayout final : public WithSettings<GridLayoutSettings, LayoutGroup> {
public:
    using WithSettings::WithSettings;

    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;
    bool ControlsSize(Axis /*axis*/) const override { return true; }

private:
    int Columns(int itemCount) const;
    /// The length of the cells of so many items, with the padding.
    float Extent(Axis axis, int itemCount, int columns) const;
};
