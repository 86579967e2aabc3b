// Makes the glow of a seat's label pulse.
#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace EuchreGame {

class PlayerLabelGlowAnimation final : public Component {
public:
    static constexpr float FadeSeconds = 0.7f;

    Handle<SpriteRenderer> m_HighlightSpriteRenderer;
    Tween glowTween;

protected:
    // From full brightness each time, or a short turn could pass while the glow is at its faintest.
    void OnEnable() override {
        m_HighlightSpriteRenderer->SetTint(m_HighlightSpriteRenderer->Tint().WithAlpha(1));
        glowTween = Tween::Fade(m_HighlightSpriteRenderer->Object(), 0, FadeSeconds).PingPong();
    }
    void OnDisable() override { glowTween.Cancel(); }
};

}  // namespace EuchreGame
