/*
 * Passes a press of the back key first to the shared event and then to the most recently
 * registered listener still alive. The event and the handle to the one controller sit in global
 * state, while the list of listeners belongs to the controller itself.
 */
#include "core/utilities/BackButtonController.h"

#include <exception>
#include <string>

#include "base/Global.h"
#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace Tessora::Utilities::BackButton {

namespace {

struct State {
    Handle<BackButtonController> Instance;
    // Raised only from a controller's OnFrame. Subscribing does not create one, so Instance() must
    // have been called or a controller placed in a scene.
    Event<> Pressed;
};

}  // namespace

BackButtonController& BackButtonController::Instance() {
    auto& instance = Global<State>::Get().Instance;
    if (instance) return *instance;

    instance = Scenes::Find<BackButtonController>();
    if (!instance) {
        SceneObject& object = SceneObject::Create(std::string(TypeId::Of<BackButtonController>().FullName()));
        instance = object.Add<BackButtonController>();
    }
    instance->Object().SetParent(nullptr);
    instance->Object().KeepAcrossScenes();
    return *instance;
}

Event<>& BackButtonController::OnBackButtonPressedEvent() {
    return Global<State>::Get().Pressed;
}

void BackButtonController::Unregister(const IBackButtonListener& target) {
    std::erase_if(_listeners, [&target](const auto& listener) { return listener.Get() == &target; });
}

void BackButtonController::OnFrame() {
    // One press reaches one listener: those beneath the top hear nothing until it goes.
    if (!Input::WasPressed(Key::Back)) return;
    try {
        OnBackButtonPressedEvent().Raise();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Dropped after the event, since its handlers may have destroyed listeners, and before back(),
    // which needs a live one.
    std::erase_if(_listeners, [](const auto& listener) { return !listener; });
    if (!_listeners.empty()) _listeners.back()->OnBackButtonPressed();
}

}  // namespace Tessora::Utilities::BackButton
