// A node of the scene: a name, a pose, components and children.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UiRect.h"

class Component;
class SceneObject;

/// Fills a new, empty object with components and children.
using ObjectTemplate = std::function<void(SceneObject&)>;

enum class Inactive { Skip, Include };

/// What a change of parent leaves as it was.
enum class KeepPose { World, Local };

/// The scene owns its root objects, and an object its components and children. Destruction waits for the end of the
/// frame, so a reference is good until then; anything kept longer is a `Handle`.
class SceneObject final : public Trackable {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// No component gets its `OnCreate` before the whole template is built and wired.
    static SceneObject& Instantiate(std::string name, const ObjectTemplate& build, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string name) { return Create(std::move(name), this); }

    void Destroy();
    /// Only a root object can outlive its scene; its children go with it.
    void KeepAcrossScenes() { _isKept = true; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The object's own flag.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Its own flag and that of every ancestor.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);

    Transform& Pose() { return _pose; }
    const Transform& Pose() const { return _pose; }
    /// The UI rectangle, made on first use.
    UiRect& Box() { return _box ? *_box : _box.emplace(*this); }
    const UiRect* FindBox() const { return _box ? &*_box : nullptr; }

    SceneObject* Parent() const { return _parent; }
    /// Makes this the last child of `parent`, or a root.
    void SetParent(SceneObject* parent, KeepPose keep = KeepPose::World);
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// A copy, so the hierarchy may change while it is walked.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    int SiblingIndex() const;
    /// An index beyond the last sibling's means the last place.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// The first descendant of that name, active or not, depth first.
    SceneObject* FindDescendant(std::string_view name) const;

    /// On an active object, outside a scene or template that is being built, `OnCreate` runs inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args);

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component that is a `T`, which may be any base or interface; null when there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Like `Find`, but passes over disabled components.
    template <class T>
    T* FindEnabled() const;

    /// Like `Find`, but throws `EmptyHandle` when there is none.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        Detail::ThrowEmptyHandle(TypeName<T>());
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* FindAbove() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindAbove<T>();
    }

    /// On this object and its descendants, depth first.
    template <class T>
    std::vector<T*> FindAllBelow(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        VisitComponents(inactive, [&all](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    template <class T>
    T* FindBelow(Inactive inactive = Inactive::Skip) const {
        const auto all = FindAllBelow<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Stage;
    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);

    void Attach(std::unique_ptr<Component> component, bool hasFrameHooks);
    void VisitComponents(Inactive inactive, const std::function<void(Component&)>& visit) const;
    Siblings& OwningList() const;
    std::unique_ptr<SceneObject> TakeFromOwner();
    void InheritActive();
    void RefreshActive();
    void NotifyChildrenChanged();

    std::string _name;
    SceneObject* _parent = nullptr;
    Transform _pose{*this};
    std::optional<UiRect> _box;
    std::vector<std::unique_ptr<Component>> _components;
    Siblings _children;
    bool _isActiveSelf = true;
    bool _isActive = true;
    bool _isKept = false;
};
