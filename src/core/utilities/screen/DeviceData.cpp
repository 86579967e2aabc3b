/*
 * Picks the table's orientation from the kind of device and the proportions and pixel size of its
 * screen.
 */
#include "core/utilities/screen/DeviceData.h"

#include <algorithm>

#include "core/native/Native.h"
#include "engine/app/Screen.h"

namespace {

constexpr double SmallScreenRatioLimit = 1.61;
constexpr float SmallScreenLongSideLimit = 1300;

}  // namespace

bool DeviceData::IsPortrait() {
    return TessoraCore::Utilities::Native::IsPhone() || IsSuperSmall();
}

bool DeviceData::IsSuperSmall() {
    const Vec2 size = Screen::Size();
    const auto [shortSide, longSide] = std::minmax(size.X, size.Y);
    // Both limits are exclusive. 1024 x 768 passes with a ratio of 1.33, while 2048 x 1536 has the
    // same ratio but is too long.
    return static_cast<double>(longSide / shortSide) < SmallScreenRatioLimit && longSide < SmallScreenLongSideLimit;
}
