// A list of calls by name, which a scene wires from one object to others.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "base/TypeId.h"
#include "engine/scene/SceneObject.h"

namespace Farrowby::Core {

/// For a component to implement. It ignores a method that it does not have.
class ISignalReceiver {
public:
    virtual ~ISignalReceiver() = default;

    virtual void OnSignal(std::string_view method) = 0;
};

struct SignalTarget {
    Handle<SceneObject> receiver;
    std::string method;
};

class Signal {
public:
    static Signal CreateVoid() { return {}; }
    static Signal Create(TypeId type);

    /// Passes over a target that is gone or has no receiver.
    void Invoke();
    bool IsRunning() const { return _isRunning; }

    std::vector<SignalTarget> targets;
    std::optional<std::string> argType;

private:
    bool _isRunning = false;
};

}  // namespace Farrowby::Core
