// Where the windows show the medium-rectangle ad: under the top bar, well away from their buttons.
#pragma once

#include "engine/scene/Component.h"

namespace EuchreGame::UI {

/// Its rectangle hangs from its top edge, in the game canvas's units, and is as large on screen as the ad.
class MrecPlace final : public Component {
public:
    static constexpr Vec2 SizeInDp{300, 250};

    /// Has its origin in the ad's middle, and stands in the world, which is how the ads want it.
    Handle<SceneObject> Reference;

private:
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
};

MrecPlace& AddMrecPlace();

}  // namespace EuchreGame::UI
