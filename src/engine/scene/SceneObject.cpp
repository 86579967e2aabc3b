/*
 * Keeps the tree of objects and tells components when activity or children change. An object sits
 * in exactly one owning list, its parent's or the stage's roots, and `_parent` decides which, so
 * list and pointer have to change in step. `_isActive` caches the combined flags of an object and
 * its ancestors. Destruction is handed to the stage.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/app/UncaughtErrors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    EndLife();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    object._parent = parent;
    // The parent is set by now, as both this call and `OwningList` read it.
    object.InheritActive();
    object.OwningList().push_back(std::move(owned));
    if (parent) parent->NotifyChildrenChanged();
    return object;
}

SceneObject& SceneObject::Instantiate(std::string name, const ObjectTemplate& build, SceneObject* parent) {
    SceneObject& object = Create(std::move(name), parent);
    Stage::Current().Build([&] { build(object); });
    return object;
}

void SceneObject::Destroy() {
    Stage::Current().DestroyLater(*this);
}

void SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    RefreshActive();
}

void SceneObject::SetParent(SceneObject* parent, KeepPose keep) {
    if (parent == _parent) return;
    // `IsWithin` counts the object itself, so this also refuses making it its own parent.
    if (parent && parent->IsWithin(*this)) throw InvalidOperation("An object cannot be moved below itself.");

    // Read while the old parent is still in place; for `KeepPose::World` the values are written
    // back under the new one.
    const Vec3 position = _pose.Position();
    const Quat rotation = _pose.Rotation();
    const Vec3 scale = _pose.Scale();

    // Has to come before `_parent` changes, because the old list is found through it. The
    // `push_back` comes after the change for the same reason.
    auto owned = TakeFromOwner();
    SceneObject* oldParent = std::exchange(_parent, parent);
    OwningList().push_back(std::move(owned));
    if (keep == KeepPose::World) {
        _pose.SetPosition(position);
        _pose.SetRotation(rotation);
        _pose.SetScale(scale);
    }

    // The object is in its new list by now, so the hooks that this and the notifications run find
    // the move complete.
    RefreshActive();
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    const Siblings& siblings = OwningList();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    Siblings& siblings = OwningList();
    // The list holds at least this object, so the upper bound is never below 0. Among three
    // siblings, 7 becomes 2 and -4 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == SiblingIndex()) return;
    auto owned = TakeFromOwner();
    // The index counts places in the finished order. Moving A to 2 in A, B, C leaves B, C after
    // the removal, and inserting at 2 gives B, C, A.
    siblings.insert(siblings.begin() + index, std::move(owned));
    if (_parent) _parent->NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component, bool hasFrameHooks) {
    UiRect::InvalidateLayout();
    component->_object = this;
    component->_hasFrameHooks = hasFrameHooks;
    // Stored before the refresh, so that an `OnCreate` that runs here can already find the
    // component on its object.
    _components.emplace_back(std::move(component))->Refresh();
}

void SceneObject::VisitComponents(Inactive inactive, const std::function<void(Component&)>& visit) const {
    // The object's own activity is not tested, only that of its descendants. `RefreshActive`
    // depends on this to reach the components of an object that has just been switched off.
    for (const auto& component : _components) visit(*component);
    for (const auto& child : _children) {
        if (child->_isActiveSelf || inactive == Inactive::Include) child->VisitComponents(inactive, visit);
    }
}

SceneObject::Siblings& SceneObject::OwningList() const {
    return _parent ? _parent->_children : Stage::Current()._roots;
}

std::unique_ptr<SceneObject> SceneObject::TakeFromOwner() {
    Siblings& siblings = OwningList();
    const auto place = siblings.begin() + SiblingIndex();
    auto owned = std::move(*place);
    siblings.erase(place);
    UiRect::InvalidateLayout();
    return owned;
}

void SceneObject::InheritActive() {
    UiRect::InvalidateLayout();
    _isActive = _isActiveSelf && (!_parent || _parent->_isActive);
    for (const auto& child : _children) child->InheritActive();
}

void SceneObject::RefreshActive() {
    // `_isActive` still holds the old result here. Switching on an object below an inactive parent
    // changes nothing, so no hook runs.
    if (_isActive == (_isActiveSelf && (!_parent || _parent->_isActive))) return;
    InheritActive();  // every flag first, so that each hook sees the finished change
    // Children whose own flag is off are skipped: they were inactive before and still are. The
    // pointers are gathered first, so hooks may add components meanwhile.
    for (Component* component : FindAllBelow<Component>()) component->Refresh();
}

void SceneObject::NotifyChildrenChanged() {
    // By index, with the size read anew, as a hook may add a component and make the vector
    // reallocate.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._isCreated && !component._isRetired && _isActive) {
            UncaughtErrors::Guard([&] { component.OnChildrenChanged(); });
        }
    }
}
