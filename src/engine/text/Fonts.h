// The app's typeface, Roboto, and the system's other fonts for the characters that it lacks.
#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/TextStyle.h"

namespace Fonts {

/// In ems. Every line is measured by Roboto, whichever fonts it holds.
inline constexpr float Ascent = 0.928f;
inline constexpr float Descent = 0.244f;

/// Good until the engine stops. For a character that no font has, this is Roboto, which draws a box.
FontFace& FaceFor(char32_t character, FontWeight weight, bool isItalic);

}  // namespace Fonts
