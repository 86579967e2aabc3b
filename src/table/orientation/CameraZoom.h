// Chooses how much of the world the camera on its object shows, by the screen's shape.
#pragma once

#include "core/utilities/SceneSingleton.h"

namespace EuchreGame {

class CameraZoom final : public SceneSingleton<CameraZoom> {
public:
    void DefineZoomAccordingAspect();
    float BaseAspect() const { return baseWidth / baseHeight; }
    bool IsNarrow() const;

    /// The reference portrait screen.
    float baseWidth = 640;
    float baseHeight = 1136;
    /// Half the height of the view, in world units.
    float baseZoom = 5;
    float narrowZoom = 6;
    float tabletZoom = 6;
    float tabletWithNotchZoom = 6;

protected:
    void OnEnable() override;
};

}  // namespace EuchreGame
