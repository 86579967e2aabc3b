// What the table asks about the screen's shape.
#pragma once

#include "engine/app/Screen.h"

namespace EuchreGame {

/// A square screen counts as portrait.
inline bool IsLandscape() {
    return Screen::Width() > Screen::Height();
}

/// True on a device that keeps a strip at the bottom for itself.
inline bool IsSafeAreaRaised() {
    return Screen::SafeArea().Y > 0;
}

}  // namespace EuchreGame
