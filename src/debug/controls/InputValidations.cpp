/*
 * Makes validators that return the parsed value, or nothing for a text they refuse. The text
 * validators give back an unchanged copy of the input.
 */
#include "debug/controls/InputValidations.h"

#include <cmath>
#include <regex>

#include "base/text/Strings.h"
#include "base/text/Unicode.h"

namespace TessoraCore::DebugSystem::Utilities::InputValidations {
namespace {

InputValidation<std::string> TextWhere(std::function<bool(std::string_view)> isValid) {
    return
        [isValid = std::move(isValid)](std::string_view input) { return isValid(input) ? None(input) : std::nullopt; };
}

template <class Number>
std::optional<Number> Finite(std::optional<Number> value) {
    // An empty result passes through, and an infinity or NaN from the parser becomes empty too.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace

std::optional<float> Float(std::string_view input) {
    return Finite(TryParseFloat(input));
}

std::optional<double> Double(std::string_view input) {
    return Finite(TryParseDouble(input));
}

std::optional<std::string> None(std::string_view input) {
    return std::string(input);
}

InputValidation<std::string> NonEmptyString() {
    return TextWhere(std::not_fn(IsBlank));
}

InputValidation<std::string> MaxLength(std::size_t maxLength) {
    // A character outside the basic plane counts as two, so three emoji of that kind exceed a
    // limit of 4.
    return TextWhere([maxLength](std::string_view input) { return Utf16Length(input) <= maxLength; });
}

InputValidation<std::string> Regex(const std::string& pattern) {
    // The pattern is compiled once, here, and kept by the validator. Without anchors, "[0-9]+"
    // accepts "a1".
    return TextWhere([expression = std::regex(pattern)](std::string_view input) {
        return std::regex_search(input.begin(), input.end(), expression);
    });
}

}  // namespace TessoraCore::DebugSystem::Utilities::InputValidations
