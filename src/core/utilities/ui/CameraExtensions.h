// The main camera, and how much of the world a camera shows.
#pragma once

#include "base/Handle.h"
#include "engine/graphics/Camera.h"

namespace TessoraCore::Utilities {

class CameraHelper {
public:
    /// Kept until it is destroyed; empty while there is no camera.
    static Handle<Camera> Main();
};

namespace Extensions::CameraExtensions {

Vec2 GetSizeOfScreenInWorldCoordinates(const Camera& camera);
float TranslatePixelsToWorldUnits(const Camera& camera, float pixels, float screenHeight);

}  // namespace Extensions::CameraExtensions

}  // namespace TessoraCore::Utilities
