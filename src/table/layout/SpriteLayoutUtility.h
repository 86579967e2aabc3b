// Spreads equal elements along a band.
#pragma once

#include <functional>
#include <span>

#include "base/Geometry.h"

namespace EuchreGame {

/// `Left` is towards the start of the band.
enum class LayoutAlignment { Left, Center, Right };

/// "Normal" values run along the band, and the others across it.
struct SpriteWorldContainer {
    float Anchor = 0.5f;
    LayoutAlignment ContentNormalAlignment = LayoutAlignment::Center;
    float ContentPivot = 0.5f;
    std::function<Vec2(float position, float normalPosition)> ConvertToWorldPosition;
    float ElementNormalSize = 0;
    float ElementSize = 0;
    float NormalEndPos = 0;
    float NormalStartPos = 0;
    bool UseMaximumFreeSpace = false;
    float WorldMax = 0;
    float WorldMin = 0;
};

namespace SpriteLayoutUtility {

/// The centre of each element. Those that do not fit overlap evenly. The weights may be changed, and the result lies in
/// a shared list, so it is good until the next call.
std::span<Vec2> GetPositions(std::span<float> weights, const SpriteWorldContainer& container);

}  // namespace SpriteLayoutUtility
}  // namespace EuchreGame
