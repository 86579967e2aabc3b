// What an enumeration's members carry besides their names, and a member picked by chance.
#pragma once

#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Describe.h"
#include "base/Random.h"

namespace Tessora {

/// The attributes of one type on an enumeration's members. Specialise it beside the enumeration:
///
///     template <>
///     inline constexpr std::array MemberAttributes<Os, JsonProperty>{
///         std::pair(Os::Android, JsonProperty{"os_android"})};
template <class Enum, class Attribute>
inline constexpr std::array<std::pair<Enum, Attribute>, 0> MemberAttributes{};

/// The name that a member has in JSON, where it is not its own.
struct JsonProperty {
    std::string_view Name;
};

class AttributesHelper {
public:
    template <class Attribute, class Enum>
    static std::optional<Attribute> GetAttribute(Enum enumValue) {
        for (const auto& [member, attribute] : MemberAttributes<Enum, Attribute>) {
            if (member == enumValue) return attribute;
        }
        return std::nullopt;
    }

    template <DescribedEnum Enum>
    static std::string GetName(Enum enumValue) {
        const auto property = GetAttribute<JsonProperty>(enumValue);
        return property ? std::string(property->Name) : EnumName(enumValue);
    }
};

class TypeHelper {
public:
    template <DescribedEnum Enum>
    static Enum GetRandomEnumValue() {
        return EnumValues<Enum>[Random().Range(0, static_cast<int>(std::size(EnumValues<Enum>)))];
    }
};

}  // namespace Tessora
