// Puts a window's panel in the middle of the kit's room, or of what the medium-rectangle ad and the more-games strip
// leave.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace EuchreGame::UI {

/// For a panel on a canvas of the kit. The panel is larger on a tablet, and shrinks where it would not fit.
class PanelPlacement final : public Component {
public:
    static constexpr float TabletScale = 1.35f;

    /// Without `mrec` the panel makes no room. `overhang` is the height of what stands on top of the panel.
    explicit PanelPlacement(Handle<SceneObject> mrec = {}, float overhang = 0)
        : _mrec(std::move(mrec)), _overhang(overhang) {}

    /// What makes up the overhang, if it may shrink so that the buttons need not.
    std::vector<Handle<SceneObject>> Scenery;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    /// Returns the height of the overhang.
    float FitScenery(float roomHeight) const;

    Handle<SceneObject> _mrec;
    float _overhang;
    // These stay set while the window is up, so that its buttons do not move back under a finger.
    bool _makesRoom = false;
    float _stripTop = 0;
};

}  // namespace EuchreGame::UI
