#include "engine/window/Browser.h"

#include <SDL.h>

#include "engine/window/Video.h"

bool OpenInBrowser(const std::string& url) {
    // The desktop's opener would take a leading dash for an option.
    return Video::HasDesktop() && !url.starts_with('-') && SDL_OpenURL(url.c_str()) == 0;
}
