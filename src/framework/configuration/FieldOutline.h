// A configuration asset as a person reads it, whatever its type.
#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Describe.h"
#include "base/TypeId.h"
#include "base/text/Format.h"

namespace TessoraCore::Configuration {

struct FieldOutline {
    enum class Kind { Plain, Text, Record, List };
    static constexpr std::string_view SecretMask = "********";

    /// A secret that is set reads as the mask. Absent values and engine objects have no outline.
    template <class T>
    static std::optional<FieldOutline> Of(const T& value, const FieldNote& note = {});

    /// Empty for a member of a list.
    std::string_view Name;
    Kind Shape = Kind::Plain;
    std::string Value;
    /// A record's fields, or a list's members.
    std::vector<FieldOutline> Parts;
};

/// Every asset that the catalogue loads is one.
class IOutlined {
public:
    virtual ~IOutlined() = default;
    virtual FieldOutline Outline() const = 0;
};

template <class T>
std::optional<FieldOutline> FieldOutline::Of(const T& value, const FieldNote& note) {
    FieldOutline outline{.Name = note.Member, .Value = std::string(TypeId::Of<T>().FullName())};
    const auto addPart = [&outline](const FieldNote& partNote, const auto& part) {
        if (auto partOutline = Of(part, partNote)) outline.Parts.push_back(*std::move(partOutline));
    };

    if constexpr (std::same_as<T, std::string>) {
        outline.Shape = Kind::Text;
        outline.Value = value;
    } else if constexpr (std::is_arithmetic_v<T> || DescribedEnum<T>) {
        outline.Value = ToText(value);
    } else if constexpr (requires { value ? &*value : nullptr; }) {
        return value ? Of(*value, note) : std::nullopt;
    } else if constexpr (requires { value.first, value.second; }) {
        outline.Value = Format("[{0}, {1}]", value.first, value.second);
    } else if constexpr (std::ranges::range<T>) {
        outline.Shape = Kind::List;
        for (const auto& member : value) addPart({}, member);
    } else if constexpr (Described<T>) {
        outline.Shape = Kind::Record;
        if constexpr (HasToString<T>) outline.Value = value.ToString();
        ForEachField(value, addPart);
    } else {
        return std::nullopt;
    }

    if (!note.IsSecret) return outline;
    return FieldOutline{.Name = note.Member, .Value = std::string(outline.Value.empty() ? "" : SecretMask)};
}

}  // namespace TessoraCore::Configuration
