/*
 * Builds rich-text markup by wrapping a text in tags, and formats times, percentages and typed
 * text for display. The tag functions nest freely, since each takes and returns plain strings and
 * escapes nothing. The time functions all end in ClockText, after the public ones have dealt with
 * negative input.
 */
#include "core/utilities/text/UiUtilities.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/Maths.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "base/time/TimeSpan.h"
#include "core/utilities/text/ColorUtilities.h"

namespace TessoraCore::Utilities::UiUtilities {

namespace {

std::string ClockText(TimeSpan span, std::string_view format) {
    // The hours are those within the day, and they vanish when zero. With the format "00", 90000
    // seconds (25 hours) give "01:00:00", and exactly 24 hours give "00:00".
    const std::string hours = span.Hours() == 0 ? "" : ToText(span.Hours(), format) + ":";
    return hours + ToText(span.Minutes(), format) + ":" + ToText(span.Seconds(), format);
}

}  // namespace

std::string EncodeColor(Color color) {
    return "#" + ColorUtilities::Encode32(color);
}

std::string ColoredText(std::string_view text, Color color) {
    return Format("<color={0}>{1}</color>", EncodeColor(color), text);
}

std::string Bold(std::string_view text) {
    return Format("<b>{0}</b>", text);
}

std::string Italic(std::string_view text) {
    return Format("<i>{0}</i>", text);
}

std::string Underline(std::string_view text) {
    return Format("<u>{0}</u>", text);
}

std::string Hyperlink(std::string_view text, std::string_view link) {
    return Format("<link={0}>{1}</link>", link, text);
}

std::string HyperlinkUnderlined(std::string_view text, std::string_view link) {
    // Adds the quotes around the link, which Hyperlink leaves to its caller, and puts the
    // underline inside the link's tags.
    return Hyperlink(Underline(text), Format("\"{0}\"", link));
}

std::string SizedText(std::string_view text, int size) {
    return Format("<size={0}>{1}</size>", size, text);
}

std::string SizedText(std::string_view text, float percent) {
    // A percent of 0.5 gives "<size=50%>".
    return Format("<size={0}%>{1}</size>", RoundToInt(percent * 100), text);
}

std::string Size(std::string_view text, float percent) {
    return SizedText(text, percent);
}

std::string Percent(float value) {
    return ToText(RoundToInt(value * 100)) + "%";
}

std::string SecondsToString(std::int64_t seconds, std::string_view format) {
    return seconds < 0 ? "0" : ClockText(std::chrono::seconds(seconds), format);
}

std::string SecondsToStringFloat(float seconds, std::string_view format) {
    // 61.2 counts as 62 seconds. A time between -1 and 0 rounds up to zero, so it shows as a clock
    // and not as the "0" for negative times.
    return SecondsToString(CeilToInt<std::int64_t>(seconds), format);
}

std::string SecondsToFormat(float seconds) {
    if (seconds < 0) return "0";
    const TimeSpan span = TimeSpan::FromMilliseconds(seconds * 1000);
    // Milliseconds stay below 1000, so the four digits always begin with a zero.
    return ClockText(span, "00") + ":" + ToText(span.Milliseconds(), "0000");
}

std::string RemoveRichTags(std::string_view origin) {
    // Each closing tag turns into one more opening tag, while the opening tags stay: "<b>Hi</b>"
    // becomes "<b>Hi<b>". "<quad" is matched at its opening and loses its bracket instead.
    constexpr std::pair<std::string_view, std::string_view> replacements[] = {
        {"</material>", "<material>"},
        {"</color>", "<color>"},
        {"</size>", "<size>"},
        {"</i>", "<i>"},
        {"</b>", "<b>"},
        {"<quad", "quad"},
    };
    std::string text(origin);
    for (const auto& [tag, broken] : replacements) text = ReplaceIgnoreCase(text, tag, broken);
    return text;
}

std::string ValidateText(std::string_view text) {
    // Runs from the inside out, with the trim last so that it also catches blanks the earlier
    // passes leave at the front.
    return TrimStart(PopSymbols(PopSymbols(RemoveRichTags(text), ' '), '@'), " ");
}

std::string StripJson(std::string original) {
    // Tabs and carriage returns are kept.
    std::erase_if(original, [](char c) { return c == ' ' || c == '\n'; });
    return original;
}

std::vector<int> GetIntIDs(int count) {
    // A negative count would turn into a huge size; the maximum makes it an empty list.
    std::vector<int> ids(std::max(count, 0));
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

}  // namespace TessoraCore::Utilities::UiUtilities
