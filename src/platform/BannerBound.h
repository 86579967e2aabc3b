// The most of the screen that the footer banner may take. The ads plug-in gives the banner's view no more, whatever the
// ad asks for, and the app keeps a strip of at most this height free for it.
#pragma once

#include "base/Maths.h"
#include "engine/app/Screen.h"

namespace Platform::BannerBound {

/// Of the screen's height. Above a strip of this height the table, drawn at its smallest, stays whole and playable on
/// every device that the game is shipped for.
inline constexpr float MostOfScreen = 0.3f;

/// In the pixels of the screen as it is now.
inline int MostHeight() {
    return FloorToInt(MostOfScreen * static_cast<double>(Screen::Height()));
}

}  // namespace Platform::BannerBound
