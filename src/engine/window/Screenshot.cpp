/*
 * Draws the current screen once more, off screen, into a texture of any size. The file writer asks
 * the overload that takes a longer side, which works out both sides and passes them to the one
 * that paints.
 */
#include "engine/window/Screenshot.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Global.h"
#include "base/Maths.h"
#include "engine/app/Screen.h"
#include "engine/graphics/Drawable.h"
#include "engine/window/Painter.h"
#include "engine/window/Video.h"
#include "engine/window/Window.h"

namespace {

/// Starting a renderer is slow, so one serves all the pictures of a run.
struct Studio {
    // The order counts: the window needs the video subsystem and the painter needs the window, and
    // they are destroyed in reverse.
    Video Subsystem{Video::Need::Anything};
    SdlPtr<SDL_Window> Hidden =
        Own<NoDisplay>(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN), "Cannot draw off screen");
    Painter Brush{*Hidden};
};

}  // namespace

Texture CaptureScreen(int longerSide) {
    const Vec2 screen = Screen::Size();
    // A 1000 by 2000 screen with a longer side of 500 is scaled by 0.25, to 250 by 500.
    const Vec2 size = screen * (static_cast<float>(longerSide) / std::max(screen.X, screen.Y));
    return CaptureScreen(std::max(1, RoundToInt(size.X)), std::max(1, RoundToInt(size.Y)));
}

Texture CaptureScreen(int width, int height) {
    const Vec2 screen = Screen::Size();
    Painter& painter = Global<Studio>::Get().Brush;
    DrawList list;
    DrawFrame(list, Viewport(screen, {static_cast<float>(width), static_cast<float>(height)}).Scale);
    return painter.PaintPicture(list, width, height);
}

void Screenshot(const std::filesystem::path& file, int longerSide) {
    WriteFile(file, CaptureScreen(longerSide).EncodePng());
}
