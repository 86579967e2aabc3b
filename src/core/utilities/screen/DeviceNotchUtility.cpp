/*
 * Forwards each notch query to one provider, which the factory picks on first use and which then
 * serves for the rest of the run. Only that choice is cached; the measurements are asked for on
 * every call.
 */
#include "core/utilities/screen/DeviceNotchUtility.h"

#include <memory>

#include "base/Global.h"
#include "base/text/Format.h"
#include "core/utilities/screen/NotchProviders.h"
#include "engine/app/Screen.h"

namespace TessoraCore::SafeArea::Notch {

namespace {

const INotchProvider& NotchProvider() {
    struct Chosen {
        std::unique_ptr<INotchProvider> Provider = NotchProviderFactory::CreateNotchProvider();
    };
    // The global owns the provider, so the reference outlives this call.
    return *Global<Chosen>::Get().Provider;
}

}  // namespace

float DeviceNotchUtility::TopNotchHeight() {
    return NotchProvider().TopNotchHeight();
}

float DeviceNotchUtility::BottomNotchHeight() {
    return NotchProvider().BottomNotchHeight();
}

float DeviceNotchUtility::LeftNotchWidth() {
    return NotchProvider().LeftNotchWidth();
}

float DeviceNotchUtility::RightNotchWidth() {
    return NotchProvider().RightNotchWidth();
}

// Each side is queried twice, once for the flag and once for the size. The screen's own size and
// safe area follow, so that the provider's figures can be checked against them.
std::string DeviceNotchUtility::DebugString() {
    const Rect safe = Screen::SafeArea();
    std::string text = "Notch Data\n";
    text += Format("Has Notch: {0}\n", HasNotch());
    text += Format("Top: {0}, height: {1}\n", HasTopNotch(), TopNotchHeight());
    text += Format("Bottom: {0}, height: {1}\n", HasBottomNotch(), BottomNotchHeight());
    text += Format("Left: {0}, width: {1}\n", HasLeftNotch(), LeftNotchWidth());
    text += Format("Right: {0}, width: {1}\n", HasRightNotch(), RightNotchWidth());
    text += Format("Screen Size: {0} x {1}\n", Screen::Width(), Screen::Height());
    text += Format("Safe Area: (x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})\n", safe.X, safe.Y, safe.Width,
                   safe.Height);
    return text;
}

}  // namespace TessoraCore::SafeArea::Notch
