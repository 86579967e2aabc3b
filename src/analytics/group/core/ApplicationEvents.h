// The engine's focus, pause and quit notices as ordinary events.
#pragma once

#include "analytics/group/core/SingletonSceneObject.h"
#include "base/Event.h"

namespace Farrowby::Core {

class ApplicationEvents final : public HostedSingleton<ApplicationEvents> {
public:
    static bool IsQuitting() { return SingletonSceneObject::IsAppQuitting(); }

    ::Event<bool> Focused;
    /// True when the app goes to the background, false when it comes back.
    ::Event<bool> Paused;
    ::Event<> Quitting;

private:
    void OnFocusChanged(bool hasFocus) override { Focused.Raise(hasFocus); }
    void OnPauseChanged(bool isPaused) override { Paused.Raise(isPaused); }
    void OnQuit() override { Quitting.Raise(); }
};

}  // namespace Farrowby::Core
