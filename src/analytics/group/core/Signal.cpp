#include "analytics/group/core/Signal.h"

#include <utility>

#include "base/ScopeExit.h"
#include "engine/scene/Component.h"

namespace Farrowby::Core {
namespace {

void Send(const SceneObject& object, std::string_view method) {
    // By index: a receiver may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (auto* receiver = dynamic_cast<ISignalReceiver*>(object.Components()[i].get())) receiver->OnSignal(method);
    }
}

}  // namespace

Signal Signal::Create(TypeId type) {
    Signal signal;
    signal.argType = type.FullName();
    return signal;
}

void Signal::Invoke() {
    const ScopeExit restore([this, wasRunning = std::exchange(_isRunning, true)] { _isRunning = wasRunning; });
    for (const SignalTarget& target : std::vector(targets)) {
        if (target.receiver) Send(*target.receiver, target.method);
    }
}

}  // namespace Farrowby::Core
