// The group's way back to the main thread.
#pragma once

#include <functional>

#include "analytics/group/core/SingletonSceneObject.h"

namespace Farrowby::Core {

/// Usable from any thread.
class MainThreadDispatcher {
public:
    enum class Immediate { Allowed, Never };

    /// Runs the action with the next frame's, in the order of arrival; or, where allowed, at once on the main thread.
    static void Invoke(std::function<void()> action, Immediate immediate);

    /// Returns once the action has run, or, without running it, when the app quits first.
    static void InvokeAndWait(std::function<void()> action);
};

/// Runs the queued actions every frame, including those that they queue themselves.
class MainThreadDispatcherRuntime final : public HostedSingleton<MainThreadDispatcherRuntime> {
public:
    /// The start-up hook, for before the first scene.
    static void Install() { Instance(); }

private:
    void OnFrame() override;
};

}  // namespace Farrowby::Core
