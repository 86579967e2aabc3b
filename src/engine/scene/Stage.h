// Holds every scene object and calls the components' hooks. The app reaches it through `Scenes` and `SceneObject`.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Component.h"

class Stage {
public:
    static Stage& Current();

    std::span<const std::unique_ptr<SceneObject>> Roots() const { return _roots; }

    /// Runs `build`, and only then the creation hooks of the components that it added, in the order of adding.
    void Build(const std::function<void()>& build);

    void RunStarts();
    void RunFrames() { Tick(&Component::OnFrame); }
    void RunLateFrames() { Tick(&Component::OnLateFrame); }
    void RunOverlays() { Tick(&Component::OnOverlay); }
    void RunDestructions();

    void SendFocus(bool hasFocus);
    void SendPause(bool isPaused);
    void SendQuit();

    /// Destroys, now, the root objects that are not kept across scenes.
    void UnloadScene();
    void UnloadAll();

private:
    friend class Component;
    friend class SceneObject;

    bool DefersCreationOf(Component& component);
    void AddTicking(Component& component) { _ticking.emplace_back(component); }
    void StartLater(Component& component) { _starting.emplace_back(component); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }

    void Tick(void (Component::*hook)());
    void Broadcast(const std::function<void(Component&)>& hook);
    static void Retire(const SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::vector<Handle<Component>> _deferred;
    std::vector<Handle<Component>> _starting;
    std::vector<Handle<Component>> _ticking;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<Handle<SceneObject>> _doomedObjects;
    int _buildDepth = 0;
};
