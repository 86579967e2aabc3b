/*
 * Sets each child's depth from its index, counted from the object's own depth. A change of the
 * children or of the direction waits for the next frame's check.
 */
#include "table/layout/SpriteSorting.h"

namespace EuchreGame {

void SpriteSorting::Sort() {
    cashedDirection = PositiveDirection;
    delayedSort = false;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        Transform& pose = Object().Child(i).Pose();
        pose.SetPosition(pose.Position().WithZ(DepthOf(i)));
    }
}

std::vector<Vec3> SpriteSorting::SortPositions(std::vector<Vec3> positions) const {
    for (int i = 0; Vec3 & position : positions) position.Z = DepthOf(i++);
    return positions;
}

void SpriteSorting::OnFrame() {
    if (delayedSort || cashedDirection != PositiveDirection) Sort();
}

float SpriteSorting::DepthOf(int index) const {
    // At depth 2, the child with index 3 gets 1.7, or 2.3 with `PositiveDirection`.
    return Pose().Position().Z + static_cast<float>(index) * (PositiveDirection ? Step : -Step);
}

}  // namespace EuchreGame
