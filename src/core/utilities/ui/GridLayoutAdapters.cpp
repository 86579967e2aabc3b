/*
 * Checks every frame what the grid should look like, and edits it when the column count or the
 * screen's aspect differs from the one last applied.
 */
#include "core/utilities/ui/GridLayoutAdapters.h"

#include <algorithm>

#include "base/Maths.h"
#include "engine/app/Screen.h"
#include "engine/ui/layout/GridLayout.h"

namespace Tessora {

void FlexibleColumnsGridLayoutAdapter::OnFrame() {
    auto* grid = Object().Find<GridLayout>();
    if (!grid) return;
    const GridLayoutSettings& settings = grid->Settings();
    const float room = Box().Size().X - settings.Padding.Left - settings.Padding.Right;
    const int fitting = FloorToInt(room / (settings.CellSize.X + settings.Spacing.X));
    // The maximum is applied first and the lower bounds after it. Seven fitting columns with
    // bounds 2 and 5 give 5, and bounds left at 0 still give one column.
    const int columns = std::max({std::min(fitting, MaxColumnsCount), MinColumnsCount, 1});
    if (columns == lastColumnsCount) return;
    lastColumnsCount = columns;
    grid->Edit().Constraint = GridConstraint::FixedColumnCount;
    grid->Edit().ConstraintCount = columns;
}

float NarrowScreenGridLayoutAdapter::Aspect() {
    return Screen::Size().X / Screen::Size().Y;
}

void NarrowScreenGridLayoutAdapter::OnFrame() {
    auto* grid = Object().Find<GridLayout>();
    // A missing grid returns before the aspect is stored, so a grid added later is still set up.
    if (!grid || Approximately(Aspect(), lastAspect)) return;
    lastAspect = Aspect();
    if (const auto& config = IsScreenNarrow() ? Narrow : Normal) {
        grid->Edit().CellSize = config->CellSize;
        grid->Edit().Spacing = config->Spacing;
    }
}

}  // namespace Tessora
