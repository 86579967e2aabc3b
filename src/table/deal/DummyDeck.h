// The undealt cards under the up card.
#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace EuchreGame {

/// Leaves the table when the up card is ordered up, and vanishes once it is off it or when that is turned down.
class DummyDeck final : public Component {
public:
    void SetVisibilityOfDummyDeck(bool visibility);

    /// Shown and hidden with the sprites below it.
    Handle<SpriteRenderer> m_DeckDummySpriteRenderer;
    Handle<SceneObject> m_TargetForDummyDeckLeave;

protected:
    void OnStart() override;

private:
    void Leave();
};

}  // namespace EuchreGame
