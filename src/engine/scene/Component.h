// Behaviour attached to a scene object.
#pragma once

#include <concepts>

#include "base/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/TaskScope.h"
#include "engine/tasks/Wait.h"

/// Made by `SceneObject::Add`, owned by its object. A constructor only stores its arguments: `Object()` is usable from
/// `OnCreate` on. An error that a hook lets out is reported, and the frame goes on.
class Component : public Trackable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const;
    Transform& Pose() const { return Object().Pose(); }
    UiRect& Box() const { return Object().Box(); }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
    bool IsLive() const { return _isLive; }

    /// Removes this component at the end of the frame.
    void Destroy();

    /// Owns a task, or a coroutine lambda, until it ends or the object is deactivated or destroyed. The first step has
    /// run by the time this returns, and on an inactive object it is the only one.
    template <class Routine>
    TaskHandle StartRoutine(Routine routine) {
        const TaskHandle task = _routines.Start(std::move(routine));
        if (!Object().IsActive()) task.Stop();
        return task;
    }
    void StopAllRoutines() { _routines.StopAll(); }

    /// Like `StartRoutine`, but the task goes on while the object is inactive.
    template <class Routine>
    TaskHandle StartTask(Routine routine) {
        return _tasks.Start(std::move(routine));
    }

protected:
    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnFrame`, and after every `OnCreate` of the scene or template.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// Once a frame, to draw with `Overlay`.
    virtual void OnOverlay() {}
    virtual void OnDisable() {}
    /// Only for a component that has had its `OnCreate`.
    virtual void OnDestroy() {}

    /// A direct child was added, removed or reordered.
    virtual void OnChildrenChanged() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*isPaused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class Stage;

    template <class T>
    static constexpr bool HasFrameHooks = !requires {
        requires std::same_as<decltype(&T::OnFrame), void (Component::*)()>;
        requires std::same_as<decltype(&T::OnLateFrame), void (Component::*)()>;
        requires std::same_as<decltype(&T::OnOverlay), void (Component::*)()>;
    };

    /// Calls the hooks that the present flags call for.
    void Refresh();
    void Retire();

    SceneObject* _object = nullptr;
    bool _hasFrameHooks = false;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isRetired = false;
    TaskScope _routines;
    TaskScope _tasks;
};

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::HasFrameHooks<T>);
    return added;
}

template <class T>
T* SceneObject::FindEnabled() const {
    for (const auto& component : _components) {
        if (auto* found = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr) return found;
    }
    return nullptr;
}
