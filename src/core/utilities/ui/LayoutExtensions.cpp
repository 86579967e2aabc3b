/*
 * Converts pixels to canvas units by the ratio of heights, copies the settings of one vertical
 * layout over another's, and outlines a rectangle with four thin boxes.
 */
#include "core/utilities/ui/LayoutExtensions.h"

#include "engine/app/Screen.h"
#include "engine/graphics/Overlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LinearLayout.h"

namespace TessoraCore::Utilities::Extensions {

float LayoutRectExtensions::TranslatePixelsToRectUnits(const Canvas& canvas, float pixels, float screenHeight) {
    return canvas.Box().Size().Y / screenHeight * pixels;
}

void LayoutGroupExtensions::CopyLayoutData(const VerticalLayout& from, VerticalLayout& to) {
    to.Edit() = from.Settings();
}

void RectExtensions::OutlineRect(Rect rect, Color color, float lineThickness) {
    // The overlay counts y downwards from the top: with a screen 1000 high, an upper edge at 300
    // is drawn at 700.
    const float top = Screen::Size().Y - rect.Max().Y;
    Overlay::Box({rect.X, top, lineThickness, rect.Height}, color);
    // The negative width makes the box reach back inside from the far edge.
    Overlay::Box({rect.Max().X, top, -lineThickness, rect.Height}, color);
    Overlay::Box({rect.X, top + rect.Height, rect.Width, -lineThickness}, color);
    Overlay::Box({rect.X, top, rect.Width, lineThickness}, color);
}

}  // namespace TessoraCore::Utilities::Extensions
