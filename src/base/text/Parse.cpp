/*
 * Reads numbers and flags without throwing; the numbers go through one template that trims the
 * text, converts it and accepts it only if nothing is left over. The throwing forms call the Try
 * forms and turn an empty result into FormatError, so both agree on what is valid.
 */
#include "base/text/Parse.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <string>

#include "base/Errors.h"
#include "base/text/Strings.h"

namespace {

template <class Number>
std::optional<Number> ReadNumber(std::string_view padded) {
    std::string text = Trim(padded);
    // from_chars takes a minus sign but no plus, so a plus is dropped first. "+-5" keeps its plus
    // and is refused; without the second test it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.erase(0, 1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses empty text, overflow and leftovers: "1.5" read as an int stops at the point.
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::floating_point<Number>) {
        // from_chars also reads "inf" and "nan" in any case; just these three spellings get
        // through.
        if (!std::isfinite(value) && text != "NaN" && text != "Infinity" && text != "-Infinity") return std::nullopt;
    }
    return value;
}

template <class T>
T Required(std::optional<T> value) {
    if (!value) throw FormatError("The text is not a value of the expected type.");
    return *value;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return ReadNumber<int>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return ReadNumber<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return ReadNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return ReadNumber<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

int ParseInt(std::string_view text) {
    return Required(TryParseInt(text));
}

std::int64_t ParseLong(std::string_view text) {
    return Required(TryParseLong(text));
}

float ParseFloat(std::string_view text) {
    return Required(TryParseFloat(text));
}

double ParseDouble(std::string_view text) {
    return Required(TryParseDouble(text));
}
