// Has the canvas on its object keep its reference width on an upright screen, and its height on any other.
#pragma once

#include "engine/scene/Component.h"

namespace EuchreGame {

class DynamicCanvasScaler : public Component {
public:
    /// Does nothing unless the screen's size has changed since the last call.
    void UpdateResolution(float width, float height);

private:
    void OnEnable() override;

    Vec2 _previousResolution;
};

}  // namespace EuchreGame
