#include "engine/ui/HitTest.h"

#include <algorithm>

#include "engine/graphics/Projection.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TapArea.h"

namespace {

bool Catches(const Placement& placement, Vec2 point) {
    if (!placement.BlocksInput || !placement.Clip.Contains(point)) return false;
    if (!Covers(placement.Local, placement.ToScreen, point)) return false;
    return std::ranges::any_of(placement.Graphics, &Graphic::CatchesInput) ||
           placement.Object->FindEnabled<PressListener>() || placement.Object->FindEnabled<DragListener>();
}

SceneObject* HitUi(Vec2 point) {
    Canvas::RefreshAll();
    SceneObject* front = nullptr;
    for (Canvas* canvas : Canvas::All()) {
        for (const Placement& placement : canvas->Placements()) {
            if (Catches(placement, point)) front = placement.Object;
        }
    }
    return front;
}

SceneObject* HitWorld(Vec2 point) {
    const TapArea* front = nullptr;
    for (const TapArea* area : Scenes::FindAll<TapArea>()) {
        if (area->IsLive() && area->Contains(point) && !(front && area->Order().IsBehind(front->Order()))) front = area;
    }
    return front ? &front->Object() : nullptr;
}

}  // namespace

SceneObject* HitTest(Vec2 screenPoint) {
    SceneObject* ui = HitUi(screenPoint);
    return ui ? ui : HitWorld(screenPoint);
}

bool IsOverUi(Vec2 screenPoint) {
    return HitUi(screenPoint) != nullptr;
}
