// Values as text, with formats that arrive at run time. Nothing here depends on the locale.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/Describe.h"

namespace Detail {

std::string NumberText(std::int64_t value, std::string_view format);
std::string NumberText(std::uint64_t value, std::string_view format);
std::string NumberText(float value, std::string_view format);
std::string NumberText(double value, std::string_view format);

}  // namespace Detail

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

/// A flag is "True" or "False", an enumerator its name, an empty optional the empty text, a class its `ToString`, and a
/// fraction the shortest text that reads back the same. Numbers take the formats "D2", "F3", "N0", "X2", "G" and
/// pictures such as "0.00" and "#.##"; a half rounds away from zero. Throws FormatError for any other.
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view format = {}) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::signed_integral<T>) {
        return Detail::NumberText(std::int64_t{value}, format);
    } else if constexpr (std::unsigned_integral<T>) {
        return Detail::NumberText(std::uint64_t{value}, format);
    } else if constexpr (std::floating_point<T>) {
        return Detail::NumberText(value, format);
    } else if constexpr (DescribedEnum<T>) {
        return EnumName(value);
    } else if constexpr (requires { value.ToString(format); }) {
        return value.ToString(format);
    } else if constexpr (HasToString<T>) {
        return value.ToString();
    } else if constexpr (requires { value.has_value(), *value; }) {
        return value.has_value() ? ToText(*value, format) : std::string();
    } else {
        return std::string(value);
    }
}

namespace Detail {

struct FormatArgument {
    const void* Value;
    std::string (*Print)(const void* value, std::string_view format);
};

template <class T>
std::string PrintArgument(const void* value, std::string_view format) {
    return ToText(*static_cast<const T*>(value), format);
}

std::string FillPlaceholders(std::string_view format, std::span<const FormatArgument> arguments);

}  // namespace Detail

/// Fills the placeholders "{index[,width][:format]}" with `ToText` of the arguments; "{{" and "}}" are braces. Throws
/// FormatError for a malformed placeholder and for one without an argument.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    const std::array<Detail::FormatArgument, sizeof...(Arguments)> erased{
        Detail::FormatArgument{&arguments, &Detail::PrintArgument<Arguments>}...};
    return Detail::FillPlaceholders(format, erased);
}

/// `Format` for a number of arguments known only at run time.
std::string FormatList(std::string_view format, std::span<const std::string> arguments);

/// The `ToText` of every item, with the separator between them.
template <class Range>
std::string Join(std::string_view separator, Range&& items) {
    std::string joined;
    std::string_view before;
    for (const auto& item : items) {
        joined.append(before).append(ToText(item));
        before = separator;
    }
    return joined;
}

/// Lets fmt, and so the log, print described enumerations and classes with a `ToString`.
template <class T>
    requires DescribedEnum<T> || HasToString<T>
struct fmt::formatter<T> : fmt::formatter<std::string_view> {
    auto format(const T& value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(ToText(value), context);
    }
};
