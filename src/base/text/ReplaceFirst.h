// Replacing one occurrence of a part of a text.
#pragma once

#include <string>
#include <string_view>

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

/// An empty `from` occurs at the start.
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to,
                         StringComparison comparison);
