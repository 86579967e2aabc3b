/*
 * Searches by name through two functions that call each other: one tests an object, the other
 * walks its children or the scene roots and skips inactive objects with all that is below them.
 */
#include "core/utilities/ui/SceneObjectExtensions.h"

#include <vector>

#include "engine/scene/Scenes.h"

namespace TessoraCore::Utilities::Extensions::SceneObjectExtensions {

namespace {

SceneObject* FindAmongActive(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects) {
        if (SceneObject* found = object->IsActive() ? FindChildByName(object, name) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject* FindChildByName(SceneObject* object, std::string_view name) {
    if (!object || name.empty()) return nullptr;
    // The starting object is matched even when it is inactive, since the filter applies to its
    // descendants.
    return object->Name() == name ? object : FindAmongActive(object->Children(), name);
}

SceneObject* FindSceneObjectByName(std::string_view name) {
    return FindAmongActive(Scenes::Roots(), name);
}

}  // namespace TessoraCore::Utilities::Extensions::SceneObjectExtensions
