// Bases for components of which there is one.
#pragma once

#include <string>

#include "base/Global.h"
#include "base/ScopeExit.h"
#include "engine/app/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace Detail {

/// Keeps the registered `T`, and forgets it when it is destroyed.
template <class T>
class SingletonBase : public Component {
protected:
    /// For the registered instance only.
    virtual void OnAwake() {}
    virtual void OnDestruction() {}

    void OnDestroy() override {
        if (Registered().Get() != this) return;
        const ScopeExit forget([] { Registered() = nullptr; });
        OnDestruction();
    }

    static Handle<T>& Registered() { return Global<Slot>::Get().Instance; }

private:
    struct Slot {
        Handle<T> Instance;
    };
};

}  // namespace Detail

/// Placed in a scene. The first one created becomes the instance; a later one destroys its whole object.
template <class T>
class SceneSingleton : public Detail::SingletonBase<T> {
public:
    /// Empty while none is registered.
    static Handle<T> Instance() { return SceneSingleton::Registered(); }

    bool DontDestroyOnSceneLoad = false;

protected:
    void OnCreate() override {
        SceneObject& object = this->Object();
        if (Instance()) return object.Destroy();
        this->Registered() = static_cast<T*>(this);
        if (DontDestroyOnSceneLoad) {
            object.SetParent(nullptr);
            object.KeepAcrossScenes();
        }
        this->OnAwake();
    }
};

/// Found or created on first use, and kept across scenes.
template <class T>
class PersistentSceneSingleton : public Detail::SingletonBase<T> {
public:
    /// Empty only once the app is quitting and the instance is gone.
    static Handle<T> Instance() {
        if (!UnsafeInstance() && !Global<Quitting>::Get().HasBegun) Establish();
        return UnsafeInstance();
    }

    /// The instance if there is one, without finding or creating it.
    static Handle<T> UnsafeInstance() { return PersistentSceneSingleton::Registered(); }

    static void Create() { Instance(); }

protected:
    void OnCreate() override {
        if (UnsafeInstance() && UnsafeInstance().Get() != this) this->Object().Destroy();
        Application::Events().Quitting.Add(this, [] { Global<Quitting>::Get().HasBegun = true; });
    }

private:
    struct Quitting {
        bool HasBegun = false;
    };

    static void Establish() {
        T* instance = Scenes::Find<T>();
        if (!instance) instance = &SceneObject::Create(std::string(TypeId::Of<T>().FullName())).Add<T>();
        PersistentSceneSingleton::Registered() = instance;
        instance->Object().SetParent(nullptr);
        instance->Object().KeepAcrossScenes();
        static_cast<PersistentSceneSingleton*>(instance)->OnAwake();
    }
};
