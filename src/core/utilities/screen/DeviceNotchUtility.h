// How far the screen's cutouts reach in from each side.
#pragma once

#include <string>

namespace TessoraCore::SafeArea::Notch {

/// In screen pixels, read afresh each time, so the values follow a rotation.
class DeviceNotchUtility {
public:
    static float TopNotchHeight();
    static float BottomNotchHeight();
    static float LeftNotchWidth();
    static float RightNotchWidth();

    static bool HasTopNotch() { return TopNotchHeight() > 0; }
    static bool HasBottomNotch() { return BottomNotchHeight() > 0; }
    static bool HasLeftNotch() { return LeftNotchWidth() > 0; }
    static bool HasRightNotch() { return RightNotchWidth() > 0; }
    static bool HasNotch() { return HasTopNotch() || HasBottomNotch() || HasLeftNotch() || HasRightNotch(); }

    static std::string DebugString();
};

}  // namespace TessoraCore::SafeArea::Notch
