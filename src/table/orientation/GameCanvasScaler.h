// Keeps the game canvas's units in step with the table, whatever the screen's shape.
#pragma once

#include "engine/scene/Component.h"

namespace EuchreGame {

/// The canvas on its object is never smaller than `PortraitSize`, and in landscape is `LandscapeHeight` high.
class GameCanvasScaler final : public Component {
public:
    static constexpr Vec2 PortraitSize{640, 1280};
    static constexpr float LandscapeHeight = 1386;
    /// Canvas units to one unit of the kit.
    static constexpr float KitZoom = 1.63f;

protected:
    void OnCreate() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    void Fit();

    Vec2 _fittedScreen;
};

}  // namespace EuchreGame
