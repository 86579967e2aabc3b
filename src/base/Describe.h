// Type descriptions. A record lists its fields once, beside its definition; JSON, enum names, the developer pages and
// access by name all read that list.
//
//     enum class Tier { Free, Paid };
//     BOOST_DESCRIBE_ENUM(Tier, Free, Paid)
//
//     struct Account {
//         Tier Level = Tier::Free;
//         std::string Token;
//         static constexpr FieldNote FieldNotes[] = {{.Member = "Token", .Name = "token", .IsSecret = true}};
//     };
//     BOOST_DESCRIBE_STRUCT(Account, (), (Level, Token))
//
// A class with private fields uses BOOST_DESCRIBE_CLASS in its body.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "base/TypeId.h"

/// What there is to say about a field beyond its name and type.
struct FieldNote {
    std::string_view Member;
    std::string_view Name;  ///< The name outside the code, where it differs from the member's.
    bool IsSecret = false;  ///< Never shown or logged.
    bool IsStored = true;   ///< Part of the record's JSON.
};

template <class T>
concept Described = boost::describe::has_describe_members<std::remove_cv_t<T>>::value;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

namespace Detail {

template <class Owner, class Value>
constexpr FieldNote NoteOf(Value Owner::*, std::string_view member) {
    FieldNote found{.Member = member};
    if constexpr (requires { Owner::FieldNotes; }) {
        for (const FieldNote& note : Owner::FieldNotes) {
            if (note.Member == member) found = note;
        }
    }
    if (found.Name.empty()) found.Name = member;
    return found;
}

template <bool StoredOnly, class T, class Visitor>
void VisitFields(T& record, Visitor& visit) {
    namespace describe = boost::describe;
    using Fields = describe::describe_members<std::remove_cv_t<T>, describe::mod_any_access | describe::mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) {
        static constexpr FieldNote note = NoteOf(decltype(field)::pointer, decltype(field)::name);
        if constexpr (note.IsStored || !StoredOnly) visit(note, record.*field.pointer);
    });
}

}  // namespace Detail

/// Calls `visit(note, value)` for every described field, inherited ones first. `note.Name` is always filled.
template <Described T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    Detail::VisitFields<false>(record, visit);
}

/// The same for the stored fields: the visitor need not compile for the others.
template <Described T, class Visitor>
void ForEachStoredField(T& record, Visitor&& visit) {
    Detail::VisitFields<true>(record, visit);
}

template <class Enum>
struct Enumerator {
    Enum Value;
    std::string_view Name;
};

/// An enumeration's members, in the order of its description.
template <DescribedEnum Enum>
inline constexpr auto Enumerators = []<template <class...> class List, class... Member>(List<Member...>) {
    return std::array{Enumerator<Enum>{Member::value, Member::name}...};
}(boost::describe::describe_enumerators<Enum>());

template <DescribedEnum Enum>
inline constexpr auto EnumValues = [] {
    std::array<Enum, Enumerators<Enum>.size()> values{};
    std::ranges::transform(Enumerators<Enum>, values.begin(), &Enumerator<Enum>::Value);
    return values;
}();

/// Makes an enumeration a set of bits: gives it `|`, `&` and `HasFlag`, and names that list the set members.
#define DESCRIBE_AS_FLAGS(Enum)                                                \
    [[maybe_unused]] constexpr bool IsFlagSet(Enum) {                          \
        return true;                                                           \
    }                                                                          \
    [[maybe_unused]] constexpr Enum operator|(Enum a, Enum b) {                \
        return static_cast<Enum>(static_cast<long>(a) | static_cast<long>(b)); \
    }                                                                          \
    [[maybe_unused]] constexpr Enum operator&(Enum a, Enum b) {                \
        return static_cast<Enum>(static_cast<long>(a) & static_cast<long>(b)); \
    }                                                                          \
    [[maybe_unused]] constexpr Enum& operator|=(Enum& a, Enum b) {             \
        return a = a | b;                                                      \
    }

template <class Enum>
concept FlagSet = DescribedEnum<Enum> && requires(Enum value) { IsFlagSet(value); };

template <FlagSet Enum>
constexpr bool HasFlag(Enum set, Enum flag) {
    return (set & flag) == flag;
}

/// The member's name; for flags the names of the set members; for any other value its number.
template <DescribedEnum Enum>
std::string EnumName(Enum value, [[maybe_unused]] std::string_view flagSeparator = ", ") {
    for (const auto& member : Enumerators<Enum>) {
        if (member.Value == value) return std::string(member.Name);
    }
    if constexpr (FlagSet<Enum>) {
        std::string names;
        Enum named{};
        for (const auto& member : Enumerators<Enum>) {
            if (member.Value == Enum{} || !HasFlag(value, member.Value)) continue;
            names.append(names.empty() ? "" : flagSeparator).append(member.Name);
            named |= member.Value;
        }
        if (named == value && !names.empty()) return names;
    }
    return std::to_string(static_cast<long>(value));
}

/// The member of exactly that name.
template <DescribedEnum Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& member : Enumerators<Enum>) {
        if (member.Name == name) return member.Value;
    }
    return std::nullopt;
}
