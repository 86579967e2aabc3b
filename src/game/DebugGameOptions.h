// The developer's options of the game scene.
#pragma once

#include "engine/scene/Component.h"

namespace EuchreGame {

class DebugGameOptions : public Component {
public:
    /// Changes nothing: the device decides the resolution.
    void SetResolutionTo(int /*width*/, int /*height*/) {}
};

}  // namespace EuchreGame
