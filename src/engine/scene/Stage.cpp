/*
 * Puts off work on components and objects until it can be done in order: creation until the
 * outermost build ends, `OnStart` until `RunStarts`, and freeing until `RunDestructions`. Hooks
 * may add to these queues while they are being worked through, so each queue is swapped for an
 * empty one first. Entries are handles and are tested before use, as their target may be gone.
 */
#include "engine/scene/Stage.h"

#include <algorithm>
#include <utility>

#include "base/Global.h"
#include "base/ScopeExit.h"
#include "engine/app/UncaughtErrors.h"

using UncaughtErrors::Guard;

Stage& Stage::Current() {
    return Global<Stage>::Get();
}

void Stage::Build(const std::function<void()>& build) {
    ++_buildDepth;
    // Runs also when `build` throws, so the depth is always restored. A template built within a
    // scene takes the depth from 2 to 1 and returns; the scene's own end reaches 0 and creates the
    // components of both.
    const ScopeExit create([this] {
        if (--_buildDepth > 0) return;
        for (const auto& component : std::exchange(_deferred, {})) {
            if (component) component->Refresh();
        }
    });
    build();
}

bool Stage::DefersCreationOf(Component& component) {
    if (_buildDepth > 0) _deferred.emplace_back(component);
    return _buildDepth > 0;
}

void Stage::RunStarts() {
    while (!_starting.empty()) {
        for (const auto& component : std::exchange(_starting, {})) {
            // One that is no longer live is dropped unstarted; `Refresh` queues it again when it
            // next goes live. Setting the flag here keeps a component that was queued twice from
            // starting twice.
            if (!component || !component->_isLive || std::exchange(component->_isStarted, true)) continue;
            Guard([&] { component->OnStart(); });
        }
    }
}

void Stage::Tick(void (Component::*hook)()) {
    for (std::size_t i = 0; i < _ticking.size(); ++i) {  // by index, as a hook may add components
        Component* component = _ticking[i].Get();
        // A component added during this pass is reached but skipped, as it has not been started.
        if (component && component->_isLive && component->_isStarted) Guard([&] { (component->*hook)(); });
    }
}

void Stage::RunDestructions() {
    // Hooks may doom more objects or components, so this repeats until both queues stay empty.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        const auto components = std::exchange(_doomedComponents, {});
        const auto objects = std::exchange(_doomedObjects, {});

        // Every hook runs before anything is freed, so those that go together can still reach each other.
        for (const auto& component : components) {
            if (component) component->Retire();
        }
        for (const auto& object : objects) {
            if (object) Retire(*object);
        }

        for (const auto& component : components) {
            if (!component) continue;
            auto& owners = component->Object()._components;
            const auto place = std::ranges::find(owners, component.Get(), &std::unique_ptr<Component>::get);
            // Moved out first, so the component is freed at the end of this step, when the vector
            // no longer holds its slot.
            const auto freed = std::move(*place);
            owners.erase(place);
            UiRect::InvalidateLayout();  // a hook above may have made a canvas note the component again
        }
        for (const auto& object : objects) {
            // An object whose ancestor was freed earlier in this loop has gone with it.
            if (!object) continue;
            Retire(*object);  // what the hooks above added to it
            SceneObject* parent = object->Parent();
            // The returned owner is discarded, which frees the object and all below it.
            object->TakeFromOwner();
            if (parent) parent->NotifyChildrenChanged();
        }
        std::erase_if(_ticking, std::logical_not());
    }
}

void Stage::Retire(const SceneObject& object) {
    for (Component* component : object.FindAllBelow<Component>(Inactive::Include)) component->Retire();
}

void Stage::SendFocus(bool hasFocus) {
    Broadcast([hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Stage::SendPause(bool isPaused) {
    Broadcast([isPaused](Component& component) { component.OnPauseChanged(isPaused); });
}

void Stage::SendQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void Stage::Broadcast(const std::function<void(Component&)>& hook) {
    std::vector<Component*> listeners;
    for (const auto& root : _roots) {
        // `VisitComponents` does not test the root itself, hence the check here.
        if (root->IsActive()) root->VisitComponents(Inactive::Skip, [&](Component& one) { listeners.push_back(&one); });
    }
    for (Component* component : listeners) {
        // Disabled components are told too; only creation counts.
        if (component->_isCreated) Guard([&] { hook(*component); });
    }
}

void Stage::UnloadScene() {
    for (const auto& root : _roots) {
        if (!root->_isKept) root->Destroy();
    }
    RunDestructions();
}

void Stage::UnloadAll() {
    UnloadScene();
    // Takes the kept objects as well, and repeats because a hook may create new roots while the
    // old ones go.
    while (!_roots.empty()) {
        for (const auto& root : _roots) root->Destroy();
        RunDestructions();
    }
}
