/*
 * Sizes and places the strip from each footer height message it receives.
 */
#include "ads/height/BannerHeightUiAutoAdjuster.h"

#include "core/utilities/screen/DeviceNotchUtility.h"
#include "framework/bus/IMediator.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::Advertisement::Helpers::BannerHeight {

using TessoraCore::SafeArea::Notch::DeviceNotchUtility;

void BannerHeightUiAutoAdjuster::OnStart() {
    TessoraCore::Services::Mediator()->InvokeAndListen(this, &BannerHeightUiAutoAdjuster::Adjust);
}

void BannerHeightUiAutoAdjuster::Adjust(const TessoraCore::Mediator::FooterHeightChanged& footer) {
    // Heights come in screen pixels, while the strip is measured in canvas units: 150 pixels at
    // scale 3 make 50 units. The pivot at the bottom edge lets the strip grow upwards from the
    // cutout.
    const float scale = parentCanvas->ScaleFactor();
    UiRect& strip = rectTransform->Box();
    strip.SetPivot({0.5f, 0}).SetSizeDelta({0, static_cast<float>(footer.NewHeight) / scale});
    strip.SetAnchoredPosition({strip.AnchoredPosition().X, DeviceNotchUtility::BottomNotchHeight() / scale});
}

}  // namespace Tessora::Modules::Advertisement::Helpers::BannerHeight
