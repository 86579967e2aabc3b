/*
 * Measures and arranges children in a line, one axis at a time. Both jobs start from `Slots`,
 * which turns each arranged child into a wish and a scale. `Total` sums the wishes along the
 * line's direction and takes the largest across it, and `ArrangeAlong` uses the same totals to
 * share out the length.
 */
#include "engine/ui/layout/LinearLayout.h"

#include <algorithm>

#include "base/Maths.h"

LayoutSize LinearLayout::Measure(Axis axis) const {
    return Total(Slots(axis), axis);
}

void LinearLayout::Arrange(Axis axis) {
    axis == _direction ? ArrangeAlong(Slots(axis), axis) : ArrangeAcross(Slots(axis), axis);
}

bool LinearLayout::ControlsSize(Axis axis) const {
    return axis == Axis::Horizontal ? Settings().ControlsWidth : Settings().ControlsHeight;
}

std::vector<LinearLayout::Slot> LinearLayout::Slots(Axis axis) const {
    const bool isWidth = axis == Axis::Horizontal;
    const bool expands = isWidth ? Settings().ExpandsWidth : Settings().ExpandsHeight;
    const bool usesScale = isWidth ? Settings().UsesScaleInWidth : Settings().UsesScaleInHeight;

    std::vector<Slot> slots;
    for (SceneObject* item : Items()) {
        LayoutSize wish;
        if (ControlsSize(axis)) {
            wish = Layout::Measure(*item, axis);
        } else {
            // With minimum and preferred both at the present size, the child is not squeezed when
            // room is short.
            wish.Min = wish.Preferred = Layout::OwnSize(*item, axis);
        }
        if (expands) wish.Flexible = std::max(wish.Flexible, 1.0f);
        slots.push_back({item, wish, usesScale ? Along(item->Pose().LocalScale().Xy(), axis) : 1});
    }
    return slots;
}

LayoutSize LinearLayout::Total(const std::vector<Slot>& slots, Axis axis) const {
    const bool isAlong = axis == _direction;
    const auto combine = [isAlong](float a, float b) { return isAlong ? a + b : std::max(a, b); };

    LayoutSize total;
    for (const auto& [item, wish, scale] : slots) {
        total = {combine(total.Min, wish.Min * scale), combine(total.Preferred, wish.Preferred * scale),
                 combine(total.Flexible, wish.Flexible * scale)};
    }
    float fixed = Settings().Padding.Total(axis);
    // Without the check for an empty list, the unsigned `size() - 1` would wrap round to a huge
    // number.
    if (isAlong && !slots.empty()) fixed += Settings().Spacing * static_cast<float>(slots.size() - 1);
    return {total.Min + fixed, total.Preferred + fixed, total.Flexible};
}

void LinearLayout::ArrangeAlong(const std::vector<Slot>& slots, Axis axis) {
    const float length = Along(Box().Size(), axis);
    const LayoutSize total = Total(slots, axis);
    const float spare = std::max(length - total.Preferred, 0.0f);
    // Two children with minimum 50 and preferred 100, spaced by 10, total 110 and 210. A length of
    // 160 gives a growth of 0.5, so each gets 75.
    const float growth = InverseLerp(total.Min, total.Preferred, length);
    const float perFlexible = total.Flexible > 0 ? spare / total.Flexible : 0;

    float start = Settings().Padding.Leading(axis);
    // Alignment matters here only when no child is flexible; otherwise the children take up the
    // spare room themselves.
    if (total.Flexible <= 0) start += spare * LeadingShare(Settings().ChildAlignment, axis);
    for (const Slot& slot : slots) {
        const float room = Lerp(slot.Wish.Min, slot.Wish.Preferred, growth) + slot.Wish.Flexible * perFlexible;
        PlaceIn(slot, axis, start, room);
        start += room * slot.Scale + Settings().Spacing;
    }
}

void LinearLayout::ArrangeAcross(const std::vector<Slot>& slots, Axis axis) {
    const float inner = Along(Box().Size(), axis) - Settings().Padding.Total(axis);
    const float share = LeadingShare(Settings().ChildAlignment, axis);
    for (const Slot& slot : slots) {
        // The minimum wins even over the inner size, so a child can stick out of the padding.
        const float room =
            std::max(slot.Wish.Min, slot.Wish.Flexible > 0 ? inner : std::min(inner, slot.Wish.Preferred));
        PlaceIn(slot, axis, Settings().Padding.Leading(axis) + (inner - room * slot.Scale) * share, room);
    }
}

void LinearLayout::PlaceIn(const Slot& slot, Axis axis, float start, float room) {
    // A child that keeps its own size is aligned within its room: 60 in a room of 100, centred,
    // leads by 20.
    const float size = ControlsSize(axis) ? room : slot.Wish.Preferred;
    const float lead = (room - size) * slot.Scale * LeadingShare(Settings().ChildAlignment, axis);
    Place(*slot.Item, axis, start + lead, size, slot.Scale);
}
