// Turns what happens to the app into messages, so that nobody needs a scene component to learn of it.
#pragma once

#include <optional>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/scene/Component.h"
#include "framework/bus/IMediator.h"

namespace TessoraCore::GlobalEvents {

class AppEventsTracker : public Component {
public:
    explicit AppEventsTracker(Mediator::IMediator& mediator) : _mediator(mediator) {}

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool isPaused) override;
    void OnQuit() override;

    Mediator::IMediator& _mediator;
    ScreenOrientation _currentOrientation = ScreenOrientation::Unknown;
    std::optional<NetworkReachability> _currentNetworkReachability;
};

/// Creates the tracker, which outlives every scene.
class AppEventsTrackerModule {
public:
    explicit AppEventsTrackerModule(Mediator::IMediator& mediator);
};

}  // namespace TessoraCore::GlobalEvents
