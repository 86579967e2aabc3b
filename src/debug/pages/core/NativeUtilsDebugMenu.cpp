/*
 * Builds a page with a mail button, a block of country and screen values and, outside the editor,
 * a store button. The block gives the screen size in pixels and in dp, each also converted from
 * the other unit, so that the engine's and the device's figures can be compared. It is composed
 * once, when the page is built.
 */
#include "debug/pages/core/NativeUtilsDebugMenu.h"

#include "core/native/Native.h"
#include "core/native/utils/NativeAndroid.h"
#include "core/utilities/text/ColorUtilities.h"
#include "core/utilities/text/ValueLines.h"
#include "debug/text/Mail.h"
#include "engine/app/Screen.h"

namespace TessoraCore::DebugSystem::Pages {
namespace {

using namespace TessoraCore::Utilities;
using UiUtilities::AppendValue;

std::string InfoLines() {
    const Vec2 pixels = Screen::Size();
    const Vec2 dp{Native::ScreenWidthInDp(), Native::ScreenHeightInDp()};
    std::string lines;
    AppendValue(lines, "Country Code", Native::CountryCode()) += '\n';

    AppendValue(lines, "Screen Width in Pixels", Screen::Width());
    AppendValue(lines, "Screen Height in Pixels", Screen::Height());
    // Computed from the dp size, to be held against the engine's own pixels above. The dp group
    // below does the reverse.
    AppendValue(lines, "Converted Screen Width in Pixels", Native::ConvertDpToPixels(dp.X));
    AppendValue(lines, "Converted Screen Height in Pixels", Native::ConvertDpToPixels(dp.Y)) += '\n';

    AppendValue(lines, "Screen Width in DP", dp.X);
    AppendValue(lines, "Screen Height in DP", dp.Y);
    AppendValue(lines, "Converted Screen Width in DP", Native::ConvertPixelsToDp(pixels.X));
    AppendValue(lines, "Converted Screen Height in DP", Native::ConvertPixelsToDp(pixels.Y)) += '\n';

    AppendValue(lines, "Is Phone", Native::IsPhone());
    return AppendValue(lines, "Is Tablet", Native::IsTablet());
}

}  // namespace

void NativeUtilsDebugMenu::BuildPage() {
    AddButton("Contact Us", [] { ComposeMailOrNotify("Test", "Test", "Test"); });
    AddLongText("Info", ColorUtilities::ToGray(InfoLines()));
    // Opening the store goes through the Android class, so the editor gets no such button.
    if (!Native::IsEditor()) AddButton("Open Store", Android::NativeAndroid::OpenStore);
}

}  // namespace TessoraCore::DebugSystem::Pages
