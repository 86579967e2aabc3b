// Ways to turn what a tester types into a value.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/Parse.h"

namespace TessoraCore::DebugSystem::Utilities {

/// Gives nothing for a text that is not valid.
template <class T>
using InputValidation = std::function<std::optional<T>(std::string_view valueToCheck)>;

namespace InputValidations {

std::optional<std::string> None(std::string_view input);
inline constexpr auto& Int = TryParseInt;
inline constexpr auto& Long = TryParseLong;
/// Digits with an optional point and exponent, as a decimal field is typed: neither NaN nor an infinity.
std::optional<float> Float(std::string_view input);
std::optional<double> Double(std::string_view input);

InputValidation<std::string> NonEmptyString();
/// In UTF-16 units.
InputValidation<std::string> MaxLength(std::size_t maxLength);
/// A match anywhere in the text will do. Throws at once for a pattern that does not compile.
InputValidation<std::string> Regex(const std::string& pattern);

/// The last one's value, when there is at least one and all pass.
template <class T>
InputValidation<T> CombineValidations(std::vector<InputValidation<T>> validations) {
    return [validations = std::move(validations)](std::string_view input) {
        std::optional<T> result;
        for (const auto& validation : validations) {
            result = validation(input);
            if (!result) break;
        }
        return result;
    };
}

template <class T>
InputValidation<T> ValidationWithFallback(InputValidation<T> primaryValidation, T fallbackValue) {
    return [=](std::string_view input) { return primaryValidation(input).value_or(fallbackValue); };
}

/// Both ends are included.
template <class T>
InputValidation<T> Range(T min, T max, InputValidation<T> tryParse) {
    return [=](std::string_view input) {
        const std::optional<T> value = tryParse(input);
        return value >= min && value <= max ? value : std::nullopt;
    };
}

template <class T>
InputValidation<T> Positive(InputValidation<T> tryParse) {
    return [=](std::string_view input) {
        const std::optional<T> value = tryParse(input);
        return value > T() ? value : std::nullopt;
    };
}

}  // namespace InputValidations
}  // namespace TessoraCore::DebugSystem::Utilities
