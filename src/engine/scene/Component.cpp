/*
 * Drives a component's hooks from its flags and the activity of its object. `Refresh` can be
 * called at any change and runs only the hooks that are due; `Retire` ends the life once, after
 * which `Refresh` does nothing.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/app/UncaughtErrors.h"
#include "engine/scene/Stage.h"

using UncaughtErrors::Guard;

SceneObject& Component::Object() const {
    if (!_object) throw InvalidOperation("A component has no object until it has been added to one.");
    return *_object;
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (_object) Refresh();
}

void Component::Destroy() {
    Stage::Current().DestroyLater(*this);
}

void Component::Refresh() {
    if (_isRetired) return;
    if (!_isCreated) {
        if (!_object->IsActive() || Stage::Current().DefersCreationOf(*this)) return;
        // Set before the hook, so that a `Refresh` from inside `OnCreate`, say through
        // `SetEnabled`, does not create again.
        _isCreated = true;
        if (_hasFrameHooks) Stage::Current().AddTicking(*this);
        Guard([this] { OnCreate(); });
    }

    const bool shouldBeLive = _isEnabled && _object->IsActive();
    if (std::exchange(_isLive, shouldBeLive) != shouldBeLive) {
        if (_isLive && !_isStarted) Stage::Current().StartLater(*this);
        Guard([this] { _isLive ? OnEnable() : OnDisable(); });
    }
    // Disabling the component alone leaves its routines running.
    if (!_object->IsActive()) _routines.StopAll();
}

void Component::Retire() {
    if (std::exchange(_isRetired, true)) return;
    if (std::exchange(_isLive, false)) Guard([this] { OnDisable(); });
    if (_isCreated) Guard([this] { OnDestroy(); });
    _routines.StopAll();
    _tasks.StopAll();
}
