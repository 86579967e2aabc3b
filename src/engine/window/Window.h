// The desktop window that shows the device's screen, and the loop that runs the app in real time.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "base/Geometry.h"

class Engine;
class Texture;

class NoDisplay : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Make it before the engine and let it outlive that. Without one, frames draw nothing. At most one exists at a time.
class Window {
public:
    /// Connects to the display, or throws NoDisplay. Nothing shows before `Run`. From here on SIGINT, SIGTERM and
    /// SIGHUP count as closing the window.
    explicit Window(const std::string& title);
    ~Window();

    /// Runs frames, sleeping between them, until the window is closed or the app asks to quit.
    void Run(Engine& engine);

    /// One turn of `Run`: waits until a frame is due, handles the desktop's events, runs the frame and shows it if it
    /// looks different. False when it is time to quit.
    bool RunOnce(Engine& engine);

    /// In real pixels.
    Vec2 Size() const;
    int PresentedFrames() const;
    /// What the window shows, as the last frame presented left it.
    Texture Picture() const;

private:
    class Loop;

    std::unique_ptr<Loop> _loop;
};
