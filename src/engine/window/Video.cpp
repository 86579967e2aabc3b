#include "engine/window/Video.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include <SDL.h>

#include "engine/graphics/Sdl.h"
#include "engine/window/Window.h"

#if __has_feature(address_sanitizer)
// Graphics drivers keep memory to the end. They stay loaded, so that the leak checker can tell theirs from ours.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libGL\nleak:libX11\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace {

constexpr const char* OffScreenDriver = "offscreen";

/// Left to itself, SDL falls back on a driver that shows nothing. The user's SDL_VIDEODRIVER overrides this.
const char* DisplayDrivers() {
    const bool hasX11 = std::getenv("DISPLAY") != nullptr;
    const bool hasWayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!hasX11 && !hasWayland && !std::getenv("SDL_VIDEODRIVER")) {
        throw NoDisplay("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    }
    if (hasX11 && hasWayland) return "x11,wayland";
    return hasX11 ? "x11" : "wayland";
}

}  // namespace

Video::Video(Need need) {
    const auto lock = LockSubsystems();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (need == Need::Display) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OffScreenDriver, SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw NoDisplay(std::string("Cannot open the display: ") + SDL_GetError());
    }
}

Video::~Video() {
    const auto lock = LockSubsystems();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Video::HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != OffScreenDriver;
}
