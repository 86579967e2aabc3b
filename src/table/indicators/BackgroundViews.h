// The two ways of showing the chosen background.
#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace EuchreGame {

/// On the image of its object.
class BackgroundView final : public Component {
protected:
    void OnCreate() override;
};

/// On a sprite in the world, which keeps its proportions and is enlarged where the view is larger.
class TableBackgroundChanger final : public Component {
public:
    Handle<SpriteRenderer> m_TableTexture;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace EuchreGame
