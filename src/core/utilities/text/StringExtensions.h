// Text helpers that reach beyond the text, beside the plain ones of base/text/Strings.h.
#pragma once

#include <string>

namespace TessoraCore::Utilities::Extensions::StringExtensions {

/// Main thread only.
void CopyToClipboard(const std::string& str);

}  // namespace TessoraCore::Utilities::Extensions::StringExtensions
