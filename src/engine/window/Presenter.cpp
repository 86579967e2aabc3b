#include "engine/window/Presenter.h"

#include <algorithm>
#include <utility>

#include "base/Maths.h"
#include "engine/app/Screen.h"
#include "engine/app/UncaughtErrors.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/FrameChange.h"
#include "engine/time/Clock.h"
#include "engine/window/Window.h"

namespace {

/// Leaves room for the title bar.
constexpr float ShareOfMonitor = 0.92f;
constexpr int SmallestSide = 200;
constexpr float IconSide = 128;

SdlPtr<SDL_Window> OpenHidden(const std::string& title) {
    const auto open = [&title](Uint32 extraFlags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SmallestSide,
                                SmallestSide,
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | extraFlags);
    };
    SDL_Window* window = open(SDL_WINDOW_OPENGL);  // without the flag, the renderer would make the window over again
    return Own<NoDisplay>(window ? window : open(0), "Cannot open a window");
}

}  // namespace

Presenter::Presenter(const std::string& title) : _window(OpenHidden(title)) {
    SDL_SetWindowMinimumSize(_window.get(), SmallestSide, SmallestSide);
    // Not the renderer's own setting, which falls back on sleeping where there is no vertical sync to wait for.
    SDL_GL_SetSwapInterval(1);
}

bool Presenter::Show() {
    if (Screen::Size() != _shown.ScreenSize()) FitToMonitor();
    if (_presentedFrames == 0) Reveal();

    DrawFrame(_next, Viewport(Screen::Size(), _painter.OutputSize()).Scale);
    _isChangingSlowly = false;
    if (!_isStale && _next == _shown) return false;
    const FrameChange change = _isStale ? FrameChange{.IsWhole = true} : CompareFrames(_shown, _next);
    const TimeSpan now = Clock::Monotonic();
    const TimeSpan sincePresented = now - _presentedAt;
    // Judged by the step over the time since the last present, in thirtieths of a second: a frame that comes late keeps
    // a glow slow, and one that comes early leaves a quicker fade its full rate. After a pause, as after two
    // thirtieths.
    const double thirtieths = std::min(sincePresented.TotalSeconds() * SlowFrameRate, 2.0);
    _isChangingSlowly = change.IsOnlyColours && change.LargestColourStep <= SlowStep * thirtieths;
    if (_isChangingSlowly && sincePresented < SlowFrameTime) return false;

    _isStale = false;
    std::swap(_shown, _next);
    _painter.PaintWindow(_shown, change);
    SDL_RenderPresent(&_painter.Renderer());
    _presentedAt = now;
    ++_presentedFrames;
    return true;
}

void Presenter::ForgetTextures() {
    _painter.ForgetTextures();
    Invalidate();
}

void Presenter::ForgetPicture() {
    _painter.ForgetPicture();
    Invalidate();
}

Viewport Presenter::MouseViewport() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {Screen::Size(), {static_cast<float>(width), static_cast<float>(height)}};
}

void Presenter::FitToMonitor() {
    SDL_Window* window = _window.get();
    SDL_Rect room{};
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &room) != 0) return;

    const Vec2 roomSize{static_cast<float>(room.w), static_cast<float>(room.h)};
    const Vec2 size = Screen::Size() * std::min(1.0f, Viewport(Screen::Size(), roomSize * ShareOfMonitor).Scale);
    const int width = RoundToInt(size.X);
    const int height = RoundToInt(size.Y);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, room.x + (room.w - width) / 2, room.y + (room.h - height) / 2);
}

void Presenter::Reveal() {
    UncaughtErrors::Guard([this] {
        const Sprite icon = Sprite::Load("icon");
        const Texture pixels = icon.ReadPixels(icon.LevelFor(IconSide / icon.Size().X));
        SDL_SetWindowIcon(_window.get(), SurfaceOver(pixels).get());
    });
    SDL_ShowWindow(_window.get());
}
