// The way to the user's browser or mail program.
#pragma once

#include <string>

/// Hands an address to the desktop, never to a shell. False when that fails, and always when there is no window.
bool OpenInBrowser(const std::string& url);
