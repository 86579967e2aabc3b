/*
 * Runs the app in real time. Each turn sleeps in SDL's event wait until the pacer's next frame is
 * due, handles what arrives meanwhile, lets the engine run a frame and presents it. What the frame
 * asked for, whether it was presented and whether it changes slowly all go back to the pacer,
 * which sets the next wait. The public class only forwards to the loop.
 */
#include "engine/window/Window.h"

#include <algorithm>
#include <chrono>

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/time/FrameDemand.h"
#include "engine/window/DesktopInput.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Presenter.h"
#include "engine/window/QuitSignals.h"

using std::chrono::milliseconds;
using std::chrono::steady_clock;

namespace {

/// A signal does not end SDL's wait, so even an app in the background looks up this often.
constexpr milliseconds LongestSleep{250};

}  // namespace

class Window::Loop {
public:
    explicit Loop(const std::string& title) : _presenter(title) {}

    bool Turn(Engine& engine) {
        // An event ends the wait early, so the wait is repeated until the frame is due. In the
        // background one wait is enough, as no frame follows it.
        do {
            HandleEvents(engine, engine.IsInBackground() ? LongestSleep : TimeToNextFrame());
            if (IsOver()) return false;
        } while (!engine.IsInBackground() && TimeToNextFrame() > milliseconds(0));

        if (engine.IsInBackground()) {
            // No frame runs in the background, but a window that was uncovered or resized still
            // needs its picture back.
            if (_presenter.IsStale()) _presenter.Show();
            return true;
        }
        _pacer.NoteFrame(NextFrame(), steady_clock::now());
        engine.RunFrame();
        _pacer.NoteDemand(FrameDemand::TakeSeconds());
        if (_presenter.Show()) _pacer.NoteActivity(steady_clock::now());
        _pacer.NoteSlowChange(_presenter.IsChangingSlowly());
        return !IsOver();
    }

    /// The engine stops once the loop is over, and may wait for its threads.
    void StartQuitDeadline() { _signals.StartDeadline(); }

    Vec2 Size() const { return _presenter.Size(); }
    int PresentedFrames() const { return _presenter.PresentedFrames(); }
    Texture Picture() const { return _presenter.Picture(); }

private:
    bool IsOver() const { return _isClosed || _signals.HasArrived() || Application::IsQuitRequested(); }
    FramePacer::Moment NextFrame() const { return _pacer.NextFrame(Application::TargetFrameRate()); }

    milliseconds TimeToNextFrame() const {
        // Rounded up, since a remainder of 0.3 ms cut to 0 would spin without sleeping. A late
        // frame gives 0, and one due in 400 ms gives 250, after which the caller looks again.
        return std::clamp(std::chrono::ceil<milliseconds>(NextFrame() - steady_clock::now()), milliseconds(0),
                          LongestSleep);
    }

    /// Sleeps until there is an event, or for `patience` at most.
    void HandleEvents(Engine& engine, milliseconds patience) {
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, static_cast<int>(patience.count()))) return;
        // The nap gets a frame of its own, or else whatever the event starts would jump ahead by its length.
        if (_pacer.IsDozing() && !engine.IsInBackground()) engine.RunFrame();
        // Empties the queue, so that the coming frame sees all the input that has arrived.
        do {
            Handle(engine, event);
        } while (SDL_PollEvent(&event));
    }

    void Handle(Engine& engine, const SDL_Event& event) {
        if (event.type == SDL_QUIT) _isClosed = true;
        if (event.type == SDL_RENDER_DEVICE_RESET) _presenter.ForgetTextures();
        if (event.type == SDL_RENDER_TARGETS_RESET) _presenter.ForgetPicture();
        if (event.type == SDL_WINDOWEVENT) Handle(engine, event.window);
        if (event.type == SDL_MOUSEBUTTONDOWN) engine.BringToForeground();  // no window manager may be there to do it
        // Tested after the line above, so that the press which brings the app forward can also
        // count as input.
        if (!engine.IsInBackground() && ForwardInput(event, _presenter.MouseViewport())) {
            _pacer.NoteActivity(steady_clock::now());
        }
    }

    void Handle(Engine& engine, const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_CLOSE: _isClosed = true; return;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                // Input is not forwarded in the background, so the release of a pointer held now
                // would never arrive.
                Input::CancelPointers();
                engine.SendToBackground();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine.BringToForeground(); break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: break;
            // Other window events leave the picture intact and need no repaint.
            default: return;
        }
        _presenter.Invalidate();
        _pacer.NoteActivity(steady_clock::now());
    }

    // Declared first, so that signals are caught before the display is opened and until after it
    // is closed.
    QuitSignals _signals;
    Presenter _presenter;
    FramePacer _pacer;
    bool _isClosed = false;
};

Window::Window(const std::string& title) : _loop(std::make_unique<Loop>(title)) {}

// Defined here because deleting the loop needs its full type, which the header only declares.
Window::~Window() = default;

void Window::Run(Engine& engine) {
    while (RunOnce(engine)) continue;
    _loop->StartQuitDeadline();
}

bool Window::RunOnce(Engine& engine) {
    return _loop->Turn(engine);
}

Vec2 Window::Size() const {
    return _loop->Size();
}

int Window::PresentedFrames() const {
    return _loop->PresentedFrames();
}

Texture Window::Picture() const {
    return _loop->Picture();
}
