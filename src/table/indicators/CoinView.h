// A token that marks a seat: the dealer's coin, or the bidder's flag.
#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "table/motion/UiMotion.h"

namespace EuchreGame {

class CoinView final : public Component, public IUiMotionHandler {
public:
    /// Swells and comes back.
    void PlayCoinAnimation();
    void ResetAnimation();

    UiMotion& Motion() override { return _motion; }
    Component& Host() override { return *this; }

    Handle<SpriteRenderer> CoinSpriteRenderer;

protected:
    void OnCreate() override { originalScaleOfCoin = Pose().LocalScale(); }
    void OnFrame() override { _motion.Tick(); }

private:
    Vec3 originalScaleOfCoin;
    UiMotion _motion{*this};
};

}  // namespace EuchreGame
