/*
 * Passes a text on to the window's clipboard, so that callers need not include the engine's
 * header.
 */
#include "core/utilities/text/StringExtensions.h"

#include "engine/window/Clipboard.h"

namespace TessoraCore::Utilities::Extensions::StringExtensions {

void CopyToClipboard(const std::string& str) {
    Clipboard::SetText(str);
}

}  // namespace TessoraCore::Utilities::Extensions::StringExtensions
