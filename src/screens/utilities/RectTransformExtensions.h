// Moves one edge of a UI rectangle.
#pragma once

#include "engine/scene/UiRect.h"

namespace RectTransformExtensions {

/// Puts the top edge `top` below its anchor, and leaves the other edges where they are.
inline void SetTop(UiRect& rect, float top) {
    rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().X, -top});
}

}  // namespace RectTransformExtensions
