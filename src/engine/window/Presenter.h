// The SDL window itself: its size, its icon and the picture in it.
#pragma once

#include <string>

#include "base/time/TimeSpan.h"
#include "engine/graphics/DrawList.h"
#include "engine/window/Painter.h"
#include "engine/window/Video.h"

class Presenter {
public:
    /// The window stays hidden until the first `Show`. Throws NoDisplay.
    explicit Presenter(const std::string& title);

    /// A frame that changes nothing but colours, and those slowly, comes at least this long after the last one
    /// presented: 30 a second, less a little for a frame that is early.
    static constexpr TimeSpan SlowFrameTime = TimeSpan::FromMilliseconds(1000.0 / 30 - 4);

    /// Draws the frame, and presents it unless the window shows just that already, or but for slow changes that
    /// were presented within `SlowFrameTime`. Paints again only what changed. True when it did present.
    bool Show();
    /// Whether the last frame differed from the one presented only by slow changes of colour.
    bool IsChangingSlowly() const { return _isChangingSlowly; }
    /// The window has lost its picture, so the next `Show` must present, and paint everything.
    void Invalidate() { _isStale = true; }
    bool IsStale() const { return _isStale; }
    void ForgetTextures();
    /// The render targets were lost.
    void ForgetPicture();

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
    bool _isChangingSlowly = false;
    TimeSpan _presentedAt;
    int _presentedFrames = 0;
};
