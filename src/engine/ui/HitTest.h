// What lies under a point of the screen.
#pragma once

#include "engine/scene/Component.h"

/// The front-most object that stops a finger there, UI before the world; null when there is none.
SceneObject* HitTest(Vec2 screenPoint);

/// Whether the UI stops a finger there.
bool IsOverUi(Vec2 screenPoint);

/// The object itself, or its nearest ancestor, that has an enabled `Listener`.
template <class Listener>
SceneObject* NearestWith(SceneObject* object) {
    while (object && !object->FindEnabled<Listener>()) object = object->Parent();
    return object;
}
