// The mouse as a finger, and the keyboard as the phone's keys.
#pragma once

#include <SDL.h>

#include "engine/window/Viewport.h"

/// Passes an event on to `Input`. False when it is not one of the mouse or the keyboard.
bool ForwardInput(const SDL_Event& event, const Viewport& viewport);
