// Puts a window's panel in the middle of the screen, or of what the medium-rectangle ad leaves of it.
#pragma once

#include <utility>

#include "engine/scene/Component.h"

namespace EuchreGame::UI {

/// For a panel on a canvas of the kit. The panel is larger on a tablet, and shrinks where it would not fit.
class PanelPlacement final : public Component {
public:
    static constexpr float TabletScale = 1.35f;

    /// Without `mrec` the panel makes no room. `overhang` is the height of what stands on top of the panel.
    explicit PanelPlacement(Handle<SceneObject> mrec = {}, float overhang = 0)
        : _mrec(std::move(mrec)), _overhang(overhang) {}

private:
    void OnEnable() override { _makesRoom = false; }
    void OnLateFrame() override;

    Handle<SceneObject> _mrec;
    float _overhang;
    /// Stays set while the window is up, so that its buttons do not move back under a finger.
    bool _makesRoom = false;
};

}  // namespace EuchreGame::UI
