// How the game reaches the parts of the app that stand above it.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "base/Global.h"

namespace EuchreGame {

template <class Interface>
struct WiringSlot {
    std::shared_ptr<Interface> Target = std::make_shared<Interface>();
};

/// What was wired last. Until then it is a plain `Interface`, whose operations do nothing.
template <class Interface>
Interface& Wired() {
    return *Global<WiringSlot<Interface>>::Get().Target;
}

/// Lasts for the run. Null goes back to doing nothing.
template <class Interface>
void Wire(std::shared_ptr<std::type_identity_t<Interface>> target) {
    Global<WiringSlot<Interface>>::Get().Target = target ? std::move(target) : std::make_shared<Interface>();
}

}  // namespace EuchreGame
