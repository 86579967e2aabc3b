/*
 * Checks for a desktop on every call, and uses either SDL's clipboard or one global string.
 */
#include "engine/window/Clipboard.h"

#include "base/Global.h"
#include "engine/graphics/Sdl.h"
#include "engine/window/Video.h"

namespace {

struct OwnClipboard {
    std::string Text;
};

}  // namespace

std::string Clipboard::Text() {
    if (!Video::HasDesktop()) return Global<OwnClipboard>::Get().Text;
    const SdlPtr<char> text(SDL_GetClipboardText());
    // A `std::string` must not be built from null, so null becomes empty text.
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (Video::HasDesktop()) {
        SDL_SetClipboardText(text.c_str());
    } else {
        Global<OwnClipboard>::Get().Text = text;
    }
}
