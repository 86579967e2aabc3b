/*
 * Takes a snapshot of what can stop a finger, then answers points from it: canvases first,
 * searched from the front, then tap areas in the world. The UI list points into the canvases' own
 * placements, so a map must not outlive a change of the scene.
 */
#include "engine/ui/HitTest.h"

#include <algorithm>

#include "engine/graphics/Projection.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TapArea.h"

namespace {

// A group that lets input through overrules both graphics and listeners.
bool StopsFingers(const Placement& placement) {
    if (!placement.BlocksInput) return false;
    return std::ranges::any_of(placement.Graphics, &Graphic::CatchesInput) ||
           placement.Object->FindEnabled<PressListener>() || placement.Object->FindEnabled<DragListener>();
}

}  // namespace

HitMap::HitMap() {
    Canvas::RefreshAll();
    for (Canvas* canvas : Canvas::All()) {
        for (const Placement& placement : canvas->Placements()) {
            if (StopsFingers(placement)) _ui.push_back(&placement);
        }
    }
    for (const TapArea* area : Scenes::FindAll<TapArea>()) {
        if (area->IsLive()) _world.push_back({area, area->ScreenRect()});
    }
}

SceneObject* HitMap::At(Vec2 screenPoint) const {
    if (SceneObject* ui = UiAt(screenPoint)) return ui;
    const TapArea* front = nullptr;
    for (const auto& [area, bounds] : _world) {
        // The bounding rectangle is tested before the area's own shape.
        if (!bounds.Contains(screenPoint) || !area->Contains(screenPoint)) continue;
        // Among areas of equal order, the one found later wins.
        if (!front || !area->Order().IsBehind(front->Order())) front = area;
    }
    return front ? &front->Object() : nullptr;
}

SceneObject* HitMap::UiAt(Vec2 screenPoint) const {
    const auto front = std::find_if(_ui.rbegin(), _ui.rend(), [screenPoint](const Placement* placement) {
        return placement->Clip.Contains(screenPoint) && Covers(placement->Local, placement->ToScreen, screenPoint);
    });
    return front == _ui.rend() ? nullptr : (*front)->Object;
}

SceneObject* HitTest(Vec2 screenPoint) {
    return HitMap().At(screenPoint);
}
