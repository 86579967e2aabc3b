#include "analytics/group/core/SingletonSceneObject.h"

#include "base/Global.h"
#include "engine/app/Application.h"

namespace Farrowby::Core {
namespace {

struct Host : Trackable {
    Host() {
        Application::Events().Quitting.Add(this, [this] { IsAppQuitting = true; });
    }

    Handle<SceneObject> Object;
    bool IsAppQuitting = false;
};

}  // namespace

SceneObject& SingletonSceneObject::Instance() {
    Handle<SceneObject>& object = Global<Host>::Get().Object;
    if (!object) {
        object = SceneObject::Create("Singletons");
        object->KeepAcrossScenes();
    }
    return *object;
}

bool SingletonSceneObject::IsAppQuitting() {
    return Global<Host>::Get().IsAppQuitting;
}

}  // namespace Farrowby::Core
