#include "framework/lifecycle/AppEventsTracker.h"

#include "framework/bus/messages/ApplicationMessages.h"

namespace TessoraCore::GlobalEvents {

void AppEventsTracker::OnCreate() {
    _currentOrientation = Screen::Orientation();
}

void AppEventsTracker::OnFrame() {
    if (_currentOrientation == Screen::Orientation()) return;
    _currentOrientation = Screen::Orientation();
    _mediator.Send(OnOrientationChanged(_currentOrientation));
}

void AppEventsTracker::OnFocusChanged(bool hasFocus) {
    _mediator.Send(OnApplicationFocus(hasFocus));
    if (!hasFocus || _currentNetworkReachability == Application::Reachability()) return;
    _currentNetworkReachability = Application::Reachability();
    _mediator.Send(OnNetworkReachabilityChanged(*_currentNetworkReachability));
}

void AppEventsTracker::OnPauseChanged(bool isPaused) {
    _mediator.Send(OnApplicationPause(isPaused));
}

void AppEventsTracker::OnQuit() {
    _mediator.Send(OnApplicationQuit());
}

AppEventsTrackerModule::AppEventsTrackerModule(Mediator::IMediator& mediator) {
    SceneObject& tracker = SceneObject::Create("AppEventsTracker");
    tracker.Add<AppEventsTracker>(mediator);
    tracker.KeepAcrossScenes();
}

}  // namespace TessoraCore::GlobalEvents
