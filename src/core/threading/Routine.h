// A frame-stepped routine that has not been started yet.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Component.h"

namespace TessoraCore::Utilities::Threading {

/// Can be made and passed around on any thread, which a `Task` cannot. Copies are the same routine.
class Routine {
public:
    Routine() = default;
    explicit Routine(std::function<Task<>()> body) : _shared(std::make_shared<Shared>(Shared{std::move(body), {}})) {}

    explicit operator bool() const { return _shared && _shared->Body; }

    /// These two on the main thread only.
    TaskHandle StartOn(Component& host) const { return _shared->Run = host.StartRoutine(_shared->Body); }
    void Stop() const { _shared->Run.Stop(); }

private:
    struct Shared {
        std::function<Task<>()> Body;
        TaskHandle Run;
    };

    std::shared_ptr<Shared> _shared;
};

}  // namespace TessoraCore::Utilities::Threading
