// The part of `UiUtilities` that writes the developer pages' "name: value" lines.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "base/text/Format.h"
#include "core/utilities/text/ColorUtilities.h"
#include "core/utilities/text/UiUtilities.h"

namespace TessoraCore::Utilities::UiUtilities {

/// Whether a field of that name holds a `DateTime` in its binary form, if it is a 64-bit integer.
bool IsDateField(std::string_view name);
std::string BinaryDateText(std::int64_t binary);

/// Bold, and coloured by the kind of value. What a secret field holds is not shown.
template <class T>
std::string ToColoredString(const T& value, const FieldNote& field = {}) {
    using namespace ColorUtilities;
    if constexpr (requires { value ? &*value : nullptr; } && !std::convertible_to<T, std::string>) {
        return value ? ToColoredString(*value, field) : Bold(ToYellow("NULL"));
    } else if constexpr (std::same_as<T, bool>) {
        return Bold(value ? ToBlue("True") : ToCyan("False"));
    } else {
        if constexpr (std::same_as<T, std::int64_t>) {
            if (IsDateField(field.Member)) return Bold(ToWhite(BinaryDateText(value)));
        }
        const std::string text = ToText(value);
        if (text.empty()) return Bold(ToYellow("Empty"));
        return Bold(field.IsSecret ? ToGray("Hidden") : ToWhite(text));
    }
}

// Each of these adds one line to `lines` and returns it.
std::string& AppendLine(std::string& lines, std::string_view name, std::string_view richValue);
std::string& AppendBoolStatus(std::string& lines, std::string_view name, bool value);
std::string& AppendNonEmptyStr(std::string& lines, std::string_view name, std::optional<std::string_view> value);
std::string& AppendDate(std::string& lines, std::string_view name, std::int64_t binary);

template <class T>
std::string& AppendValue(std::string& lines, std::string_view name, const T& value) {
    return AppendLine(lines, name, ToColoredString(value));
}

/// Takes what `ForEachField` hands out.
template <class T>
std::string& AppendValue(std::string& lines, const FieldNote& field, const T& value) {
    return AppendLine(lines, field.Member, ToColoredString(value, field));
}

}  // namespace TessoraCore::Utilities::UiUtilities
