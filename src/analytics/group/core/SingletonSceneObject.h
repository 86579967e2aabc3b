// The one object on which the group's singleton components live, and their base.
#pragma once

#include "base/Log.h"
#include "core/utilities/SceneSingleton.h"

namespace Farrowby::Core {

class SingletonSceneObject {
public:
    /// Made on the first request, and kept across scenes.
    static SceneObject& Instance();

    static bool IsAppQuitting();
};

/// Found, or added to the `SingletonSceneObject`, on first use. Main thread only.
template <class T>
class HostedSingleton : public ::Detail::SingletonBase<T> {
public:
    /// Empty, with a warning, when there is none and the app is quitting.
    static Handle<T> Instance() {
        if (Existing()) return Existing();
        if (SingletonSceneObject::IsAppQuitting()) {
            Log::Warning("The app is quitting, so no {} is created.", TypeName<T>());
            return nullptr;
        }
        T* placed = Scenes::Find<T>();
        return HostedSingleton::Registered() = placed ? placed : &SingletonSceneObject::Instance().Add<T>();
    }

    /// Neither finds nor creates it.
    static Handle<T> Existing() { return HostedSingleton::Registered(); }

protected:
    void OnCreate() override {
        if (Existing() && Existing().Get() != this) return this->Destroy();
        this->Registered() = static_cast<T*>(this);
        this->OnAwake();
    }
};

}  // namespace Farrowby::Core
