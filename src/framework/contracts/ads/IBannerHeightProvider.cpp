/*
 * Converts the footer's pixel height into the units of a camera or a canvas.
 */
#include "framework/contracts/ads/IBannerHeightProvider.h"

#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"

namespace TessoraCore::Ads::HeightProvider {

float IBannerHeightProvider::FooterHeightInWorldUnits(const Camera& camera) const {
    // The orthographic size is half the view's height, hence the doubling: size 5 with a 100-pixel
    // footer on a 1000-pixel screen gives 1.
    return 2 * camera.OrthographicSize() * static_cast<float>(FooterHeight()) / Screen::Size().Y;
}

float IBannerHeightProvider::FooterHeightInRectUnits(const Canvas& canvas) const {
    return static_cast<float>(FooterHeight()) / canvas.ScaleFactor();
}

}  // namespace TessoraCore::Ads::HeightProvider
