/*
 * Translates SDL events into calls on `Input`. Pointer positions go through the viewport first,
 * which must be in the same units as SDL's mouse coordinates. Key presses go through `ForwardKey`,
 * while typed characters arrive as text events of their own.
 */
#include "engine/window/DesktopInput.h"

#include <array>
#include <utility>

#include "engine/input/Input.h"

namespace {

constexpr std::array<std::pair<SDL_Keycode, Key>, 10> EditingKeys{{
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
}};

void ForwardKey(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& pressed = event.keysym;
    // Holding Escape goes back once; the editing keys below do repeat while held.
    if (pressed.sym == SDLK_ESCAPE && !event.repeat) Input::PressKey(Key::Back);
    if ((pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) ||
        (pressed.sym == SDLK_INSERT && (pressed.mod & KMOD_SHIFT))) {
        Input::PressKey(Key::Paste);
    }
    for (const auto& [code, key] : EditingKeys) {
        if (pressed.sym == code) Input::PressKey(key);
    }
}

}  // namespace

bool ForwardInput(const SDL_Event& event, const Viewport& viewport) {
    const auto at = [&viewport](int x, int y) {
        // Aims at the middle of the pixel: x = 10 becomes 10.5.
        return viewport.ToScreen({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Other buttons press nothing, yet the event still counts as one of the mouse, so the
            // result is true.
            if (event.button.button == SDL_BUTTON_LEFT) Input::PressPointer(at(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::ReleasePointer(at(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION: Input::MovePointer(at(event.motion.x, event.motion.y)); return true;
        case SDL_MOUSEWHEEL:
            Input::TurnWheel(at(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY});
            return true;
        case SDL_KEYDOWN: ForwardKey(event.key); return true;
        case SDL_TEXTINPUT: Input::TypeText(event.text.text); return true;
        default: return false;
    }
}
