// The waits of frame-stepped routines. A wait is a plain value, so none has to be cached.
#pragma once

#include "engine/tasks/Wait.h"

namespace TessoraCore::Utilities::Yielders {

/// Game time.
inline Wait Get(float seconds) {
    return WaitSeconds(seconds);
}

inline Wait EndOfFrame() {
    return WaitEndOfFrame();
}

inline Wait FixedStep() {
    return WaitFixedStep();
}

}  // namespace TessoraCore::Utilities::Yielders
