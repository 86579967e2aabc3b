// What the test ads look like. Each is a canvas of its own above the game, and outlasts a change of scene.
#pragma once

#include <functional>
#include <string>

#include "base/Geometry.h"
#include "base/Handler.h"

class SceneObject;

namespace Desktop {

/// Where an ad belongs, in screen pixels. It is asked every frame, so the ad follows a move or a turn of the device.
using AdPlace = std::function<Rect()>;

SceneObject& BuildTestBanner(const std::string& creative, AdPlace place, Handler<> onTap);
SceneObject& BuildTestRectangle(const std::string& creative, AdPlace place);

struct FullscreenTestAd {
    std::string Creative;
    bool IsMuted = false;
    /// With it the ad is a rewarded one, and counts down to calling it.
    Handler<> OnReward;
    int RewardSeconds = 0;
};

/// Its close button, or the Back key, destroys it.
SceneObject& BuildFullscreenTestAd(const FullscreenTestAd& ad);

}  // namespace Desktop
