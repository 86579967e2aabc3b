/*
 * Prints time spans from patterns and reads them back. Without a pattern, or with `g`, ToString
 * hands over to StandardText, which calls ToString again with a small pattern for each part; none
 * of those is empty or `g`, so it goes no deeper.
 */
#include "base/time/TimeSpan.h"

#include <cstdlib>
#include <stdexcept>

#include "base/text/Strings.h"
#include "base/time/TimePattern.h"

namespace {

using namespace TimePattern;

// Components carry the span's sign, so each is printed without it; StandardText puts a single
// minus in front.
std::string FieldText(TimeSpan span, const Token& token) {
    switch (token.Field) {
        case 'd': return Padded(std::abs(span.Days()), token.Width());
        case 'h': return Padded(std::abs(span.Hours()), token.Width());
        case 'm': return Padded(std::abs(span.Minutes()), token.Width());
        case 's': return Padded(std::abs(span.Seconds()), token.Width());
        case 'f': return Fraction(span.Ticks(), token.Width());
        default: return std::string(token.Text);
    }
}

std::string StandardText(TimeSpan span, bool isShort) {
    std::string text = span.Ticks() < 0 ? "-" : "";
    if (span.Days() != 0) text += span.ToString(isShort ? "d:" : "d.");
    text += span.ToString(isShort ? "h:mm:ss" : "hh:mm:ss");
    // Whole seconds leave here, before the trimming, which would otherwise turn `0:00:10` into
    // `0:00:1`.
    if (span.Ticks() % TimeSpan::TicksPerSecond == 0) return text;
    text += span.ToString(".fffffff");
    return isShort ? TrimEnd(text, "0") : text;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds)) {}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    const std::string trimmed = Trim(text);
    Scanner scanner(trimmed);
    const int sign = scanner.Accept("-") ? -1 : 1;
    int days = 0;
    // A point before the first colon ends the days, as in `1.02:03:04`; in `0:00:01.5` it comes
    // later and starts the fraction. A point that is missing is npos, which is never smaller.
    if (trimmed.find('.') < trimmed.find(':')) {
        days = scanner.Number(1, 8);
        scanner.Require(".");
    }
    const auto timeOfDay = FromTicks(sign * scanner.TimeOfDayTicks());
    if (!scanner.IsComplete()) return std::nullopt;
    try {
        // The sign goes to both parts: `-1.02:00:00` is -24 and -2 hours, -26 in all. Eight digits
        // of days can exceed the ticks, as 99'999'999 does, and that throw becomes an empty
        // result.
        return FromDays(sign * days) + timeOfDay;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty() || format == "g") return StandardText(*this, format == "g");
    std::string text;
    while (!format.empty()) text += FieldText(*this, TakeToken(format, "dhmsf"));
    return text;
}

void TimeSpan::ThrowTooLong() {
    throw std::out_of_range("The time span is too long.");
}
