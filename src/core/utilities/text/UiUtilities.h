// Rich-text tags, and times and percentages as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/text/ReplaceFirst.h"

namespace TessoraCore::Utilities::UiUtilities {

/// "#RRGGBBAA".
std::string EncodeColor(Color color);
std::string ColoredText(std::string_view text, Color color);
std::string Bold(std::string_view text);
std::string Italic(std::string_view text);
std::string Underline(std::string_view text);
std::string Hyperlink(std::string_view text, std::string_view link);
std::string HyperlinkUnderlined(std::string_view text, std::string_view link);
std::string SizedText(std::string_view text, int size);
/// 1 is the label's own size.
std::string SizedText(std::string_view text, float percent);
std::string Size(std::string_view text, float percent);

inline constexpr auto& BoldText = Bold;
inline constexpr auto& ItalicText = Italic;

/// "12%" for 0.125: a half goes to the even neighbour.
std::string Percent(float value);

/// "[hours:]minutes:seconds", each in the number format, without whole days; "0" for a negative time.
std::string SecondsToString(std::int64_t seconds, std::string_view format);
/// Rounds up to whole seconds.
std::string SecondsToStringFloat(float seconds, std::string_view format);
/// With the milliseconds in four digits: "01:01:0500" for 61.5.
std::string SecondsToFormat(float seconds);

inline constexpr auto& Replace = ReplaceFirst;

/// Breaks the closing tags, so that the text is no longer valid markup.
std::string RemoveRichTags(std::string_view origin);
/// Tidies a text that a person has typed.
std::string ValidateText(std::string_view text);
/// For display only: it removes the blanks inside quoted values too.
std::string StripJson(std::string original);

/// 0, 1, ..., `count` - 1.
std::vector<int> GetIntIDs(int count);

}  // namespace TessoraCore::Utilities::UiUtilities
