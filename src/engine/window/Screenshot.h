// The picture that the window would show, with or without a window or a display.
#pragma once

#include <filesystem>

#include "engine/graphics/Texture.h"

/// The longer side of the window on a common monitor.
inline constexpr int UsualWindowSide = 1000;

/// The screen as the last frame left it, scaled so that its longer side has this many pixels.
Texture CaptureScreen(int longerSide = UsualWindowSide);
/// The same in a picture of this size, as a window of that size would show it, with bars where its shape differs.
Texture CaptureScreen(int width, int height);

/// Writes `CaptureScreen` to a PNG file.
void Screenshot(const std::filesystem::path& file, int longerSide = UsualWindowSide);
