// Ownership of SDL's objects, and its errors as exceptions. For the engine's source files only.
#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include <SDL.h>

class Texture;

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Takes over what SDL has just made, or throws SDL's reason for not making it.
template <class Error = std::runtime_error, class T>
SdlPtr<T> Own(T* made, const std::string& failure) {
    if (!made) throw Error(failure + ": " + SDL_GetError());
    return SdlPtr<T>(made);
}

/// To be held while a subsystem starts or stops: SDL counts their users without a lock, and sound has its own thread.
[[nodiscard]] inline std::unique_lock<std::mutex> LockSubsystems() {
    static std::mutex mutex;
    return std::unique_lock(mutex);
}

/// A surface, to be read only, over the texture's own pixels.
SdlPtr<SDL_Surface> SurfaceOver(const Texture& texture);
