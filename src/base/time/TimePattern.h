// What date-times and time spans share in printing and reading their texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TimePattern {

/// A run of one field letter, or else literal text.
struct Token {
    char Field = 0;
    std::string_view Text;

    int Width() const { return static_cast<int>(Text.size()); }
};

/// Takes the first token off a pattern that is not empty. Throws FormatError for an unfinished quote or escape.
Token TakeToken(std::string_view& pattern, std::string_view fieldLetters);

std::string Padded(std::int64_t number, int width);

/// The first `width` of the seven digits that follow the second's point.
std::string Fraction(std::int64_t ticks, int width);

/// Reads a text piece by piece. A piece that is required and missing fails the whole text.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Accept(std::string_view literal);
    void Require(std::string_view literal) { _hasFailed |= !Accept(literal); }
    int Number(int minDigits, int maxDigits);

    /// The digits after a second's point, as ticks.
    std::int64_t FractionTicks();

    /// "h:mm[:ss[.fffffff]]" below 24 hours, as ticks.
    std::int64_t TimeOfDayTicks();

    bool IsComplete() const { return !_hasFailed && _rest.empty(); }

private:
    std::string_view TakeDigits(std::size_t maxCount);

    std::string_view _rest;
    bool _hasFailed = false;
};

}  // namespace TimePattern
