// Copied text: the desktop's while there is a window, and otherwise the app's own.
#pragma once

#include <string>

/// Main thread only.
namespace Clipboard {

std::string Text();
void SetText(const std::string& text);

}  // namespace Clipboard
