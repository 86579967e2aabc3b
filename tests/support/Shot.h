// Lets a person see what a test had on the screen.
#pragma once

#include <string>

/// Writes NAME.png into the folder that the variable EUCHRE_SHOTS names. Does nothing when that is not set.
void Shot(const std::string& name);
