// Finding components, and active objects by name.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace TessoraCore::Utilities::Extensions::SceneObjectExtensions {

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    T* found = object.Find<T>();
    return found ? *found : object.Add<T>();
}

/// The object itself or its first active descendant of that name, depth first; null when there is none.
SceneObject* FindChildByName(SceneObject* object, std::string_view name);

SceneObject* FindSceneObjectByName(std::string_view name);

}  // namespace TessoraCore::Utilities::Extensions::SceneObjectExtensions
