/*
 * Looks the main camera up and keeps its handle in shared storage until that handle empties, and
 * derives world sizes and pixel lengths from an orthographic camera.
 */
#include "core/utilities/ui/CameraExtensions.h"

#include "base/Global.h"

namespace TessoraCore::Utilities {

Handle<Camera> CameraHelper::Main() {
    struct Kept {
        Handle<Camera> Main;
    };
    Handle<Camera>& camera = Global<Kept>::Get().Main;
    if (!camera) camera = Camera::Main();
    return camera;
}

namespace Extensions {

Vec2 CameraExtensions::GetSizeOfScreenInWorldCoordinates(const Camera& camera) {
    // The orthographic size is half the visible height, so a size of 5 at an aspect of 2 gives 20
    // by 10.
    return Vec2{camera.Aspect(), 1} * (2 * camera.OrthographicSize());
}

float CameraExtensions::TranslatePixelsToWorldUnits(const Camera& camera, float pixels, float screenHeight) {
    return GetSizeOfScreenInWorldCoordinates(camera).Y * pixels / screenHeight;
}

}  // namespace Extensions

}  // namespace TessoraCore::Utilities
