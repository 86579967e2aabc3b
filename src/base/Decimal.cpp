/*
 * Does decimal arithmetic by unpacking the stored words into an unlimited integer and a scale,
 * computing exactly, and packing the result again. Exact::Of and Exact::Rounded are the two ends
 * of that path, so rounding and limits are applied once, at the end of each operation. Text and
 * double conversions build on the same pair.
 */
#include "base/Decimal.h"

#include <algorithm>
#include <cmath>

#include <boost/multiprecision/cpp_int.hpp>

#include "base/Errors.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"

namespace {

using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

constexpr int WordBits = 32;
constexpr int CoefficientWords = 3;
constexpr int ScaleShift = 16;
constexpr std::uint32_t SignBit = 1U << 31;

// The exponent must not be negative, because the cast would turn it into a huge power.
Integer PowerOfTen(int exponent) {
    return pow(Integer(10), static_cast<unsigned>(exponent));
}

// Expects a dividend of at least 0 and a positive divisor. 25 / 10 leaves a tie with the even
// quotient 2, which stays; 35 / 10 leaves a tie with the odd 3, which becomes 4.
Integer DivideHalfToEven(const Integer& dividend, const Integer& divisor) {
    const Integer quotient = dividend / divisor;
    const Integer twiceRest = dividend % divisor * 2;
    return twiceRest > divisor || (twiceRest == divisor && quotient % 2 != 0) ? quotient + 1 : quotient;
}

/// A number without limits, in which the arithmetic is done.
struct Exact {
    static Exact Of(const Decimal& number) {
        const Decimal::Words& words = number.ToWords();
        Integer coefficient;
        // Words are stored low first, so the loop runs from the highest down and shifts each one
        // in.
        for (int word = CoefficientWords; word-- > 0;) coefficient = coefficient << WordBits | words[word];
        const bool isNegative = (words.back() & SignBit) != 0;
        return {isNegative ? -coefficient : coefficient, static_cast<int>((words.back() & ~SignBit) >> ScaleShift)};
    }

    /// For a scale no smaller than its own.
    Integer CoefficientAt(int scale) const { return Coefficient * PowerOfTen(scale - Scale); }

    // Finds the largest scale at which the coefficient fits in 96 bits. Each try rounds afresh
    // from the exact value, so no digit is rounded twice, and magnitudes are used so that both
    // signs round alike.
    Decimal Rounded() const {
        const Integer limit = (Integer(1) << CoefficientWords * WordBits) - 1;
        const auto magnitudeAt = [this](int scale) {
            return scale >= Scale ? abs(CoefficientAt(scale))
                                  : DivideHalfToEven(abs(Coefficient), PowerOfTen(Scale - scale));
        };
        // A negative scale is raised to 0 by multiplying: coefficient 5 with scale -2 becomes 500.
        int scale = std::clamp(Scale, 0, Decimal::MaxScale);
        while (scale > 0 && magnitudeAt(scale) > limit) --scale;
        // The limit matters only when the number is too large even at scale 0.
        const Integer magnitude = std::min(magnitudeAt(scale), limit);

        Decimal::Words words{};
        for (int word = 0; word < CoefficientWords; ++word) {
            words[word] = static_cast<std::uint32_t>(magnitude >> word * WordBits & UINT32_MAX);
        }
        // A negative value that rounds to zero keeps its sign bit, but Of reads it back as plain
        // zero.
        words.back() = static_cast<std::uint32_t>(scale) << ScaleShift | (Coefficient < 0 ? SignBit : 0);
        return Decimal::FromWords(words);
    }

    Integer Coefficient;
    int Scale;
};

}  // namespace

Decimal::Decimal(std::int64_t coefficient, int scale) : Decimal(Exact{coefficient, scale}.Rounded()) {}

Decimal Decimal::FromWords(const Words& words) {
    const std::uint32_t flags = words.back() & ~SignBit;
    // The remainder catches stray bits 0 to 15; the comparison catches bits 24 to 30 as well as a
    // scale above 28.
    if (flags % (1U << ScaleShift) != 0 || flags >> ScaleShift > MaxScale) {
        throw FormatError("These bits are not a decimal number.");
    }
    Decimal number;
    number._words = words;
    return number;
}

Decimal Decimal::FromStored(double number) {
    if (!std::isfinite(number)) throw FormatError("A decimal number must be finite.");

    // The shortest digits that give this double are the ones that somebody wrote.
    std::string digits = fmt::to_string(number);
    int scale = 0;
    if (const auto exponent = digits.find('e'); exponent != std::string::npos) {
        // The exponent moves the point the other way: "1.5e-07" gives scale 7 here, and its one
        // decimal then raises it to 8, with 15 as the coefficient.
        scale = -ParseInt(digits.substr(exponent + 1));
        digits.erase(exponent);
    }
    if (const auto point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        scale += static_cast<int>(digits.size() - point);
    }
    return Decimal(ParseLong(digits), scale);
}

double Decimal::ToDouble() const {
    // Goes through the full decimal text, so dividing by a power of ten adds no rounding error.
    // ToString without a format does not call back here.
    return ParseDouble(ToString());
}

std::string Decimal::ToString(std::string_view format) const {
    if (!format.empty()) return ToText(ToDouble(), format);

    const auto [coefficient, scale] = Exact::Of(*this);
    // Padding to scale + 1 digits leaves one before the point: coefficient 5 with scale 2 becomes
    // "005", then "0.05".
    std::string digits = fmt::format("{:0>{}}", abs(coefficient).str(), scale + 1);
    if (scale > 0) digits.insert(digits.end() - scale, '.');
    return coefficient < 0 ? '-' + digits : digits;
}

Decimal Decimal::operator+(const Decimal& other) const {
    const Exact a = Exact::Of(*this);
    const Exact b = Exact::Of(other);
    // The larger scale keeps both operands exact: 1.5 + 0.25 is 150 + 25 at scale 2, or 1.75.
    const int scale = std::max(a.Scale, b.Scale);
    return Exact{a.CoefficientAt(scale) + b.CoefficientAt(scale), scale}.Rounded();
}

Decimal Decimal::operator*(const Decimal& other) const {
    const Exact a = Exact::Of(*this);
    const Exact b = Exact::Of(other);
    return Exact{a.Coefficient * b.Coefficient, a.Scale + b.Scale}.Rounded();
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
    // At the common scale 0.5 and 0.50 have equal coefficients, so they compare equal though their
    // words differ; hence the weak ordering.
    return Exact::Of(*this).CoefficientAt(MaxScale).compare(Exact::Of(other).CoefficientAt(MaxScale)) <=> 0;
}
