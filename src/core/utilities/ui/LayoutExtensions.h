// Helpers for canvases, layout groups and rectangles of the screen.
#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

class Canvas;
class VerticalLayout;

namespace TessoraCore::Utilities::Extensions {

namespace LayoutRectExtensions {

float TranslatePixelsToRectUnits(const Canvas& canvas, float pixels, float screenHeight);

}  // namespace LayoutRectExtensions

namespace LayoutGroupExtensions {

void CopyLayoutData(const VerticalLayout& from, VerticalLayout& to);

}  // namespace LayoutGroupExtensions

namespace RectExtensions {

/// From `OnOverlay`. The rectangle is in screen pixels from the bottom left, and the lines lie inside it.
void OutlineRect(Rect rect, Color color, float lineThickness);

}  // namespace RectExtensions

}  // namespace TessoraCore::Utilities::Extensions
