// The retired custom-events component. Where a scene still has it, it takes its object away.
#pragma once

#include "engine/scene/Component.h"

namespace OldTKCustomEvents {

class TKCustomEvents final : public Component {
    void OnCreate() override { Object().Destroy(); }
};

}  // namespace OldTKCustomEvents
