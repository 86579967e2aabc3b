// The number formats of ToText. Rounding works on a number's shortest decimal form, so 2.675 rounds as it reads.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "base/Errors.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Unicode.h"

namespace {

/// The value 0.Digits times ten to the power of `Point`.
struct Decimal {
    bool IsNegative = false;
    std::string Digits;
    int Point = 0;

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(Digits) ? Digits[index] : '0'; }
};

struct Picture {
    std::string_view Prefix;
    std::string_view Suffix;
    int MinWholeDigits = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool GroupsThousands = false;
};

/// A letter and up to two digits, such as "F3".
struct StandardFormat {
    char32_t Letter;
    std::optional<int> Precision;
};

std::optional<StandardFormat> AsStandard(std::string_view format) {
    if (format.empty()) return std::nullopt;
    const auto digits = format.substr(1);
    if (!IsLetter(format.front()) || digits.size() > 2 || !std::ranges::all_of(digits, IsDigit)) return std::nullopt;
    return StandardFormat{ToUpper(static_cast<char32_t>(format.front())), TryParseInt(digits)};
}

Decimal DecimalOf(std::integral auto value) {
    Decimal number{.IsNegative = value < 0, .Digits = std::to_string(value)};
    std::erase(number.Digits, '-');
    number.Point = static_cast<int>(number.Digits.size());
    return number;
}

Decimal DecimalOf(std::floating_point auto value) {
    char buffer[32];
    const char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
    const std::string_view text(buffer, end);
    const auto exponent = text.find('e');
    Decimal number{value < 0, std::string(text.substr(0, exponent)), ParseInt(text.substr(exponent + 1)) + 1};
    std::erase(number.Digits, '.');
    return number;
}

Decimal Rounded(Decimal number, int decimals) {
    const int kept = number.Point + decimals;
    const bool roundsUp = number.DigitAt(kept) >= '5';
    number.Digits.resize(std::max(kept, 0), '0');
    if (!roundsUp) return number;
    while (number.Digits.ends_with('9')) number.Digits.pop_back();
    if (number.Digits.empty()) return {number.IsNegative, "1", number.Point + 1};
    ++number.Digits.back();
    return number;
}

std::string Draw(const Decimal& exact, const Picture& picture) {
    const Decimal number = Rounded(exact, picture.MaxDecimals);
    const bool isZero = number.Digits.find_first_not_of('0') == std::string::npos;
    std::string text = number.IsNegative && !isZero ? "-" : "";
    text += picture.Prefix;
    for (int place = std::max(isZero ? 0 : number.Point, picture.MinWholeDigits); place > 0; --place) {
        text += number.DigitAt(number.Point - place);
        if (picture.GroupsThousands && place > 1 && place % 3 == 1) text += ',';
    }
    int decimals = picture.MaxDecimals;
    while (decimals > picture.MinDecimals && number.DigitAt(number.Point + decimals - 1) == '0') --decimals;
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.Point + i);
    return text.append(picture.Suffix);
}

[[noreturn]] void Reject(std::string_view format) {
    throw FormatError(fmt::format("\"{}\" is not a format for this number.", format));
}

Picture ReadPicture(std::string_view format) {
    const auto start = format.find_first_of("0#.");
    if (start == format.npos) Reject(format);
    const auto end = std::min(format.find_first_not_of("0#.,", start), format.size());
    const auto point = std::min(format.find('.', start), end);
    const auto whole = format.substr(start, point - start);
    const auto fraction = format.substr(point, end - point);
    return {.Prefix = format.substr(0, start),
            .Suffix = format.substr(end),
            .MinWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .MinDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .MaxDecimals = std::max(0, static_cast<int>(fraction.size()) - 1),
            .GroupsThousands = whole.find(',') != whole.npos};
}

/// Very large and very small fractions get an exponent.
std::string General(Decimal number) {
    const auto digitCount = static_cast<int>(number.Digits.size());
    const int exponent = number.Point - 1;
    if (exponent > -5 && exponent < 15) return Draw(number, {.MaxDecimals = std::max(0, digitCount - number.Point)});
    number.Point = 1;
    return Draw(number, {.MaxDecimals = digitCount - 1}) + fmt::format("E{:+03}", exponent);
}

template <class Number>
std::string Print(Number value, std::string_view format) {
    const auto standard = AsStandard(format);
    if constexpr (std::integral<Number>) {
        const int width = standard ? std::max(standard->Precision.value_or(1), 1) : 1;
        if (format.empty() || format == "G") return std::to_string(value);
        if (standard && standard->Letter == 'D') return Draw(DecimalOf(value), {.MinWholeDigits = width});
        if (standard && standard->Letter == 'X') {
            return format.front() == 'X' ? fmt::format("{:0{}X}", value, width) : fmt::format("{:0{}x}", value, width);
        }
    } else {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
        if (format.empty() || format == "G") return General(DecimalOf(value));
    }
    if (!standard) return Draw(DecimalOf(value), ReadPicture(format));
    if (standard->Letter != 'F' && standard->Letter != 'N') Reject(format);
    const int decimals = standard->Precision.value_or(2);
    return Draw(DecimalOf(value),
                {.MinDecimals = decimals, .MaxDecimals = decimals, .GroupsThousands = standard->Letter == 'N'});
}

}  // namespace

std::string Detail::NumberText(std::int64_t value, std::string_view format) {
    return Print(value, format);
}

std::string Detail::NumberText(std::uint64_t value, std::string_view format) {
    return Print(value, format);
}

std::string Detail::NumberText(float value, std::string_view format) {
    return Print(value, format);
}

std::string Detail::NumberText(double value, std::string_view format) {
    return Print(value, format);
}
