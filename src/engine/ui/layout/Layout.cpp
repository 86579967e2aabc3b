/*
 * Walks a tree of rectangles twice, for widths and then for heights, because a height such as that
 * of wrapped text depends on the width. On each pass a parent is sized and places its children
 * before the walk goes down into them. Measure gathers what an object's components ask for, and a
 * LayoutItem can override it.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>

#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutItem.h"

namespace {

bool FitsContent(const SceneObject& object, Axis axis) {
    const auto* fit = object.FindEnabled<FitToContent>();
    return fit && (axis == Axis::Horizontal ? fit->Settings().Width : fit->Settings().Height);
}

bool IsSizedByParent(const SceneObject& object, Axis axis) {
    const auto* group = object.Parent() ? object.Parent()->FindEnabled<LayoutGroup>() : nullptr;
    return group && group->ControlsSize(axis) && LayoutGroup::Arranges(object);
}

void Arrange(SceneObject& object, Axis axis) {
    // If the parent's group controls this axis, it has already set the size, and fitting here
    // would overwrite it.
    if (FitsContent(object, axis) && !IsSizedByParent(object, axis)) {
        Vec2 size = object.Box().Size();
        Along(size, axis) = Layout::Measure(object, axis).Preferred;
        object.Box().SetSize(size);
    }
    if (auto* group = object.FindEnabled<LayoutGroup>()) group->Arrange(axis);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveSelf()) Arrange(object.Child(i), axis);
    }
}

}  // namespace

void Layout::Rebuild(SceneObject& object) {
    Arrange(object, Axis::Horizontal);
    Arrange(object, Axis::Vertical);
}

LayoutSize Layout::Measure(const SceneObject& object, Axis axis) {
    LayoutSize size;
    for (const auto& component : object.Components()) {
        const auto* content = component->IsEnabled() ? dynamic_cast<const Measurable*>(component.get()) : nullptr;
        if (!content) continue;
        const LayoutSize wish = content->Measure(axis);
        size = {std::max(size.Min, wish.Min), std::max(size.Preferred, wish.Preferred),
                std::max(size.Flexible, wish.Flexible)};
    }
    if (const auto* item = object.FindEnabled<LayoutItem>()) {
        const LayoutItemSettings& own = item->Settings();
        const bool isWidth = axis == Axis::Horizontal;
        // Each field is overridden by itself: an item that sets only a minimum leaves the other
        // wishes as measured.
        size = {(isWidth ? own.MinWidth : own.MinHeight).value_or(size.Min),
                (isWidth ? own.PreferredWidth : own.PreferredHeight).value_or(size.Preferred),
                (isWidth ? own.FlexibleWidth : own.FlexibleHeight).value_or(size.Flexible)};
    }
    // A minimum of 50 lifts a preferred 30 to 50, including when only one of them came from the
    // LayoutItem.
    size.Preferred = std::max(size.Min, size.Preferred);
    return size;
}

float Layout::OwnSize(SceneObject& object, Axis axis) {
    return FitsContent(object, axis) ? Measure(object, axis).Preferred : Along(object.Box().Size(), axis);
}
