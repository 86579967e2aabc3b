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

    /// A change of colours alone is slow while no channel moves more than `SlowStep` of 255 in each 30th of a second:
    /// a glow that pulses, a fade of more than half a second. It is presented at most 30 times a second; a frame that
    /// comes a little early counts as on time.
    static constexpr int SlowFrameRate = 30;
    static constexpr int SlowStep = 16;
    static constexpr TimeSpan SlowFrameTime = TimeSpan::FromMilliseconds(1000.0 / SlowFrameRate - 4);

    /// Draws the frame, and presents it unless the window shows just that already, or its changes are slow and the
    /// last frame was presented within `SlowFrameTime`. Paints again only what changed. True when it did present.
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
    Texture Picture() const { return _painter.KeptPicture(); }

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
