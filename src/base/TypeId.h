// Names and run-time identities of types.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <string_view>
#include <type_traits>

namespace Detail {

template <class T>
constexpr std::string_view SpelledName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr auto start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

template <class T>
inline constexpr auto DottedName = [] {
    constexpr auto spelled = SpelledName<T>();
    std::array<char, spelled.size() + 1> name{};
    for (std::size_t from = 0, to = 0; from < spelled.size(); ++from) {
        const bool isScope = spelled.substr(from).starts_with("::");
        name[to++] = isScope ? '.' : spelled[from];
        if (isScope) ++from;
    }
    return name;
}();

}  // namespace Detail

/// Stands for a type at run time: a cheap value that compares, orders by name and can key a map.
class TypeId {
public:
    template <class T>
    static constexpr TypeId Of() {
        return TypeId(Detail::DottedName<std::remove_cvref_t<T>>.data());
    }

    /// With its namespaces, joined by dots: "EuchreGame.Card".
    constexpr std::string_view FullName() const { return _fullName; }

    /// Without its namespaces: "Card".
    constexpr std::string_view Name() const {
        const auto dot = _fullName.substr(0, _fullName.find('<')).rfind('.');
        return dot == std::string_view::npos ? _fullName : _fullName.substr(dot + 1);
    }

    constexpr bool operator==(const TypeId& other) const { return _fullName.data() == other._fullName.data(); }

    /// Types of different anonymous namespaces can share a name, so the address breaks ties.
    std::strong_ordering operator<=>(const TypeId& other) const {
        if (*this == other) return std::strong_ordering::equal;
        const auto byName = _fullName <=> other._fullName;
        return byName != 0 ? byName : std::compare_three_way()(_fullName.data(), other._fullName.data());
    }

private:
    constexpr explicit TypeId(std::string_view fullName) : _fullName(fullName) {}

    std::string_view _fullName;
};

template <class T>
constexpr std::string_view TypeName() {
    return TypeId::Of<T>().Name();
}
