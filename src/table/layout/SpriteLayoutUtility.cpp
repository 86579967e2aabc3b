/*
 * Places the centres of equal elements on a line. The weights give the length that the content
 * takes; content that fits gets a start by its alignment, and content that does not has its steps
 * squeezed. One walk then turns each place along the band into a world position through the
 * container's converter. The results lie in one list that all callers share.
 */
#include "table/layout/SpriteLayoutUtility.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "base/Global.h"
#include "base/Maths.h"
#include "table/layout/SpriteTransformHelper.h"

namespace EuchreGame::SpriteLayoutUtility {
namespace {

struct Scratch {
    std::vector<Vec2> CachedResults;
};

/// `steps` are the weights of all elements but the last, which counts whole.
float ContentLength(std::span<const float> steps, float size) {
    return size * std::accumulate(steps.begin(), steps.end(), 0.0f) + size;
}

/// Shares the band's spare room among the overlapped elements, and gives the length that they then take.
float SpreadOut(std::span<float> steps, float size, float band) {
    const auto isOverlapped = [](float weight) { return weight < 1; };
    const float length = ContentLength(steps, size);
    float apart = size;
    for (const float weight : steps) apart += size * std::max(weight, 1.0f);
    // Equal lengths mean that nothing overlaps, so there is no room to share and `overlaps` would
    // be 0 as a divisor.
    if (Approximately(apart, length)) return length;

    // With size 1, steps of 0.5 and 0.5 and a band of 2.5, the length is 2 and the spare 0.5 is
    // split in two: both steps become 0.75 and the content fills the band.
    const auto overlaps = static_cast<float>(std::ranges::count_if(steps, isOverlapped));
    for (float& weight : steps) {
        if (isOverlapped(weight))
            weight = apart < band ? 1 : std::min(weight + (band - length) / overlaps / size, 1.0f);
    }
    return std::min(apart, band);
}

/// Where content of that length begins.
float AlignedStart(const SpriteWorldContainer& container, float band, float length) {
    if (container.ContentNormalAlignment == LayoutAlignment::Left) return container.NormalStartPos;
    if (container.ContentNormalAlignment == LayoutAlignment::Right) return container.NormalEndPos - length;
    return container.NormalStartPos + (band - length) / 2;
}

}  // namespace

std::span<Vec2> GetPositions(std::span<float> weights, const SpriteWorldContainer& container) {
    if (weights.empty()) return {};
    std::vector<Vec2>& results = Global<Scratch>::Get().CachedResults;
    // The list never shrinks, so the span returned at the end is cut to this call's count.
    results.resize(std::max(results.size(), weights.size()));

    const std::span<float> steps = weights.first(weights.size() - 1);
    const float size = container.ElementNormalSize;
    const float band = std::abs(container.NormalEndPos - container.NormalStartPos);
    float length = ContentLength(steps, size);

    float start = container.NormalStartPos;
    float squeeze = 1;
    if (band > length || steps.empty()) {
        if (container.UseMaximumFreeSpace) length = SpreadOut(steps, size, band);
        start = AlignedStart(container, band, length);
    } else if (!Approximately(length, size)) {
        // The end elements stay whole, so only the way between their centres shrinks. Five
        // elements of size 2 and weight 1 take 10; in a band of 6 the squeeze is 4 / 8 = 0.5, and
        // the centres lie at 1, 2, 3, 4 and 5 from the start.
        squeeze = (band - size) / (length - size);
    }

    const float across = SpriteTransformHelper::WorldPos(container.Anchor, container.ContentPivot, container.WorldMin,
                                                         container.WorldMax, container.ElementSize);
    float along = start + size / 2;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        results[i] = container.ConvertToWorldPosition(across, along);
        along += squeeze * size * weights[i];
    }
    return std::span(results).first(weights.size());
}

}  // namespace EuchreGame::SpriteLayoutUtility
