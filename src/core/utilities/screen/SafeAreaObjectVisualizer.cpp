/*
 * Turns the four notch insets into a rectangle once, in OnStart, and draws that stored rectangle
 * in OnOverlay.
 */
#include "core/utilities/screen/SafeAreaObjectVisualizer.h"

#include "core/utilities/screen/DeviceNotchUtility.h"
#include "core/utilities/ui/LayoutExtensions.h"
#include "engine/app/Screen.h"

namespace TessoraCore::SafeArea {

using Notch::DeviceNotchUtility;

void SafeAreaObjectVisualizer::OnStart() {
    const Vec2 lowInsets{DeviceNotchUtility::LeftNotchWidth(), DeviceNotchUtility::BottomNotchHeight()};
    const Vec2 highInsets{DeviceNotchUtility::RightNotchWidth(), DeviceNotchUtility::TopNotchHeight()};
    // The low insets are already a corner, but the high ones count from the far edges: a right
    // inset of 40 on a width of 1000 puts the edge at 960.
    _rect = Rect::Between(lowInsets, Screen::Size() - highInsets);
}

void SafeAreaObjectVisualizer::OnOverlay() {
    Utilities::Extensions::RectExtensions::OutlineRect(_rect, OutlineColor, OutlineThickness);
}

}  // namespace TessoraCore::SafeArea
