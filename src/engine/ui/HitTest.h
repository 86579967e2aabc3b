// What lies under a point of the screen.
#pragma once

#include <vector>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

class TapArea;
struct Placement;

/// Answers many hit tests for the price of one. It holds until the scene changes.
class HitMap {
public:
    HitMap();

    SceneObject* At(Vec2 screenPoint) const;
    SceneObject* UiAt(Vec2 screenPoint) const;

private:
    struct WorldArea {
        const TapArea* Area;
        Rect Bounds;
    };

    /// From back to front.
    std::vector<const Placement*> _ui;
    std::vector<WorldArea> _world;
};

/// The front-most object that stops a finger there, UI before the world; null when there is none.
SceneObject* HitTest(Vec2 screenPoint);

/// The object itself, or its nearest ancestor, that has an enabled `Listener`.
template <class Listener>
SceneObject* NearestWith(SceneObject* object) {
    while (object && !object->FindEnabled<Listener>()) object = object->Parent();
    return object;
}
