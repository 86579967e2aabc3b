// An exact base-10 number, for money.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

/// A 96-bit coefficient with a sign, divided by a power of ten from 0 to 28. A result with more digits than that is
/// rounded half to even, and one too large gives the nearest limit. Trailing zeros are kept, but never compared.
class Decimal {
public:
    /// The coefficient, low word first; then a word with the scale in bits 16 to 23 and the sign in bit 31.
    using Words = std::array<std::uint32_t, 4>;

    static constexpr int MaxScale = 28;

    Decimal() = default;
    /// `Decimal(25, 2)` is 0.25.
    explicit Decimal(std::int64_t coefficient, int scale = 0);

    /// Throws FormatError for a scale beyond `MaxScale`, and for any stray bit.
    static Decimal FromWords(const Words& words);
    const Words& ToWords() const { return _words; }

    /// In JSON it is a number, which keeps up to 15 digits as they were written. Throws FormatError unless finite.
    static Decimal FromStored(double number);
    double ToStored() const { return ToDouble(); }

    /// The nearest one.
    double ToDouble() const;
    /// Every digit; or, with a format, as `ToText` gives the nearest double.
    std::string ToString(std::string_view format = {}) const;

    Decimal operator+(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }

    std::weak_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    Words _words{};
};
