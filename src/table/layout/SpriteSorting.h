// Gives overlapping children their depths, in their order.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace EuchreGame {

class SpriteSorting final : public Component {
public:
    static constexpr float Step = 0.1f;

    void Sort();
    /// The positions with the depths that children in that order would get.
    std::vector<Vec3> SortPositions(std::vector<Vec3> positions) const;

    /// When set, later children lie behind earlier ones rather than in front.
    bool PositiveDirection = false;

protected:
    void OnCreate() override { Sort(); }
    void OnEnable() override { Sort(); }
    void OnFrame() override;
    void OnChildrenChanged() override { delayedSort = true; }

private:
    float DepthOf(int index) const;

    std::optional<bool> cashedDirection;
    bool delayedSort = false;
};

}  // namespace EuchreGame
