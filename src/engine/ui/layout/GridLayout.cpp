/*
 * Computes a column count and derives both the grid's size and each child's cell from it. Extent
 * gives the length for a number of items and columns, which Measure reports and Arrange subtracts
 * from the box to align the cells in what is left. A flexible grid reads its columns from the
 * box's width, so that must be settled before heights are measured or children placed.
 */
#include "engine/ui/layout/GridLayout.h"

#include <algorithm>

#include "base/Maths.h"

namespace {

/// Cells that were computed to fill a width exactly must fit it, rounding errors or not.
constexpr float Tolerance = 0.001f;

int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

LayoutSize GridLayout::Measure(Axis axis) const {
    const int count = static_cast<int>(Items().size());
    if (axis == Axis::Horizontal && Settings().Constraint == GridConstraint::Flexible) {
        // The width is still being sought here, so the box cannot be asked: the least is one
        // column and the preferred a near square, such as 4 columns for 10 items.
        return {Extent(axis, count, 1), Extent(axis, count, CeilToInt(std::sqrt(count)))};
    }
    const float extent = Extent(axis, count, Columns(count));
    return {extent, extent};
}

void GridLayout::Arrange(Axis axis) {
    const GridLayoutSettings& grid = Settings();
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = Columns(count);
    const float spare = Along(Box().Size(), axis) - Extent(axis, count, columns);
    const float start = grid.Padding.Leading(axis) + spare * LeadingShare(grid.ChildAlignment, axis);
    const float pitch = Along(grid.CellSize + grid.Spacing, axis);

    for (int index = 0; SceneObject * item : items) {
        const int cell = axis == Axis::Horizontal ? index % columns : index / columns;
        Place(*item, axis, start + pitch * static_cast<float>(cell), Along(grid.CellSize, axis));
        ++index;
    }
}

int GridLayout::Columns(int itemCount) const {
    const GridLayoutSettings& grid = Settings();
    const int fixedCount = std::max(grid.ConstraintCount, 1);
    if (grid.Constraint == GridConstraint::FixedColumnCount) return fixedCount;
    if (grid.Constraint == GridConstraint::FixedRowCount) return std::max(DivideRoundingUp(itemCount, fixedCount), 1);

    // A row has one gap fewer than cells, so one spacing is added before dividing: a width of 320
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
    const float room = Box().Size().X - grid.Padding.Total(Axis::Horizontal) + grid.Spacing.X + Tolerance;
    return std::clamp(FloorToInt(room / (grid.CellSize.X + grid.Spacing.X)), 1, std::max(itemCount, 1));
}

float GridLayout::Extent(Axis axis, int itemCount, int columns) const {
    const GridLayoutSettings& grid = Settings();
    // With no cells, the formula below would take off a gap that was not there.
    if (itemCount == 0) return grid.Padding.Total(axis);
    const int cells = axis == Axis::Horizontal ? std::min(columns, itemCount) : DivideRoundingUp(itemCount, columns);
    const float pitch = Along(grid.CellSize + grid.Spacing, axis);
    return grid.Padding.Total(axis) + pitch * static_cast<float>(cells) - Along(grid.Spacing, axis);
}
