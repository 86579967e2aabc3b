// The SDL window itself: its size, its icon and the picture in it.
#pragma once

#include <string>

#include "engine/graphics/DrawList.h"
#include "engine/window/Painter.h"
#include "engine/window/Video.h"

class Presenter {
public:
    /// The window stays hidden until the first `Show`. Throws NoDisplay.
    explicit Presenter(const std::string& title);

    /// Draws the frame, and presents it unless the window shows just that already. True when it did present.
    bool Show();
    /// The window has lost its picture, so the next `Show` must present.
    void Invalidate() { _isStale = true; }
    bool IsStale() const { return _isStale; }
    void ForgetTextures();

    /// In the units in which the mouse is reported.
    Viewport MouseViewport() const;
    Vec2 Size() const { return _painter.OutputSize(); }
    int PresentedFrames() const { return _presentedFrames; }

private:
    void FitToMonitor();
    void Reveal();

    Video _video{Video::Need::Display};
    SdlPtr<SDL_Window> _window;
    Painter _painter{*_window};
    DrawList _shown;
    DrawList _next;
    bool _isStale = true;
    int _presentedFrames = 0;
};
