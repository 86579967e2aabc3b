/*
 * Splits time patterns into tokens for printing, and reads time texts piece by piece for parsing.
 * Both sides work by shortening a string_view from the front, so the text behind it has to outlive
 * the tokens and the scanner. The scanner does not stop at a bad piece: it sets a flag that is
 * never cleared, reads on, and leaves the verdict to IsComplete.
 */
#include "base/time/TimePattern.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/text/Parse.h"
#include "base/time/TimeSpan.h"

namespace TimePattern {

namespace {

constexpr int FractionDigits = 7;

// A count past the end, npos included, takes all that is left: substr clamps it, and only what was
// really taken is removed.
std::string_view Take(std::string_view& text, std::size_t count) {
    const auto taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

}  // namespace

Token TakeToken(std::string_view& pattern, std::string_view fieldLetters) {
    const char first = pattern.front();
    if (fieldLetters.find(first) != fieldLetters.npos) return {first, Take(pattern, pattern.find_first_not_of(first))};
    if (first == '\\') {
        if (pattern.size() < 2) throw FormatError("A time pattern ends in a backslash.");
        return {.Text = Take(pattern, 2).substr(1)};
    }
    if (first == '\'' || first == '"') {
        // For `'at'h` the closing quote is at 3: four characters leave the pattern, and substr(1,
        // 2) keeps `at`.
        const auto close = pattern.find(first, 1);
        if (close == pattern.npos) throw FormatError("A time pattern has an unfinished quote.");
        return {.Text = Take(pattern, close + 1).substr(1, close - 1)};
    }
    return {.Text = Take(pattern, 1)};
}

std::string Padded(std::int64_t number, int width) {
    return fmt::format("{:0{}}", number, width);
}

std::string Fraction(std::int64_t ticks, int width) {
    // The remainder of a negative count is negative, hence abs. -15'000'000 ticks leave 5'000'000,
    // and a width of 2 prints `50`: digits are cut, not rounded.
    return Padded(std::abs(ticks % TimeSpan::TicksPerSecond), FractionDigits).substr(0, width);
}

bool Scanner::Accept(std::string_view literal) {
    if (!_rest.starts_with(literal)) return false;
    _rest.remove_prefix(literal.size());
    return true;
}

int Scanner::Number(int minDigits, int maxDigits) {
    // Digits beyond the maximum stay in the text and fail the next piece: of `123:00`, hours take
    // `12` and the required colon meets `3`.
    const auto digits = TakeDigits(maxDigits);
    const auto number = TryParseInt(digits);
    _hasFailed |= !number || std::ssize(digits) < minDigits;
    return number.value_or(0);
}

std::int64_t Scanner::FractionTicks() {
    std::string digits(TakeDigits(_rest.size()));
    _hasFailed |= digits.empty();
    // Padding on the right gives the digits their place value: `5` becomes 5'000'000 ticks, half a
    // second. Digits after the seventh are dropped.
    digits.resize(FractionDigits, '0');
    return ParseInt(digits);
}

std::int64_t Scanner::TimeOfDayTicks() {
    const int hours = Number(1, 2);
    Require(":");
    const int minutes = Number(2, 2);
    const bool hasSeconds = Accept(":");
    const int seconds = hasSeconds ? Number(2, 2) : 0;
    _hasFailed |= hours > 23 || minutes > 59 || seconds > 59;
    // A fraction is looked for only after seconds, so `1:30.5` keeps `.5` unread and is not
    // complete.
    return TimeSpan(hours, minutes, seconds).Ticks() + (hasSeconds && Accept(".") ? FractionTicks() : 0);
}

std::string_view Scanner::TakeDigits(std::size_t maxCount) {
    return Take(_rest, std::min(_rest.find_first_not_of("0123456789"), maxCount));
}

}  // namespace TimePattern
