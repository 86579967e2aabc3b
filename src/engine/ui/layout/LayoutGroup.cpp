/*
 * Picks the children that a layout arranges and anchors each to its parent's top left corner.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutItem.h"

bool LayoutGroup::Arranges(const SceneObject& child) {
    if (!child.IsActiveSelf()) return false;
    const auto* item = child.FindEnabled<LayoutItem>();
    return !item || !item->Settings().IsIgnored;
}

std::vector<SceneObject*> LayoutGroup::Items() const {
    auto items = Object().Children();
    std::erase_if(items, [](const SceneObject* child) { return !Arranges(*child); });
    return items;
}

// Relies on the order of `Alignment` as a grid of three by three: `Right` is 5, so 5 % 3 = 2 gives
// 1 across and 5 / 3 = 1 gives 0.5 down.
float LayoutGroup::LeadingShare(Alignment alignment, Axis axis) {
    const int index = static_cast<int>(alignment);
    const int step = axis == Axis::Horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) / 2;
}

void LayoutGroup::Place(SceneObject& item, Axis axis, float start, float size, float scale) {
    UiRect& box = item.Box();
    Vec2 sizes = box.Size();
    Vec2 position = box.AnchoredPosition();
    Along(sizes, axis) = size;
    // Y grows upwards, so distances from the top are negative.
    Along(position, axis) =
        axis == Axis::Horizontal ? start + size * scale * box.Pivot().X : -start - size * scale * (1 - box.Pivot().Y);
    box.SetAnchors({0, 1}, {0, 1}).SetSizeDelta(sizes).SetAnchoredPosition(position);
}
