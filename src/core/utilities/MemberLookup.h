// Finds a described member by its name. Use it through ReflectionExtensions.h.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "base/Describe.h"
#include "base/Log.h"

namespace TessoraCore::Utilities::Extensions::MemberLookup {

namespace describe = boost::describe;

inline constexpr unsigned Hidden = describe::mod_protected | describe::mod_private;
inline constexpr unsigned OwnFields = describe::mod_any_access;
inline constexpr unsigned OwnMethods = OwnFields | describe::mod_function;
inline constexpr unsigned HiddenMethods = Hidden | describe::mod_function | describe::mod_inherited;
inline constexpr unsigned HiddenStaticFields = Hidden | describe::mod_static;
inline constexpr unsigned HiddenStaticMethods = HiddenStaticFields | describe::mod_function;

template <class Owner>
using BaseOrSelf = boost::mp11::mp_front<boost::mp11::mp_push_back<
    describe::describe_bases<std::remove_cv_t<Owner>, describe::mod_any_access>, std::remove_cv<Owner>>>::type;

/// Calls `use` with the pointer to the first member of that name. False when there is none.
template <class Owner, unsigned Filter, class User>
bool Visit(std::string_view name, const User& use) {
    bool isFound = false;
    boost::mp11::mp_for_each<describe::describe_members<std::remove_cv_t<Owner>, Filter>>([&](auto member) {
        if (member.name == name && !std::exchange(isFound, true)) use(member.pointer);
    });
    return isFound;
}

/// Numbers and flags must match exactly; anything else converts as it would implicitly.
template <class From, class To>
concept Fits =
    std::is_convertible_v<From, To> && (!std::is_arithmetic_v<To> || std::is_same_v<std::remove_cvref_t<From>, To>);

template <class T, class Value>
T Convert([[maybe_unused]] Value&& value) {
    if constexpr (Fits<Value, T>) {
        return std::forward<Value>(value);
    } else if constexpr (requires { requires Fits<decltype(value.get()), T>; }) {
        return value.get();
    } else {
        throw std::bad_cast();
    }
}

template <class Field, class Value>
void Assign([[maybe_unused]] Field& field, [[maybe_unused]] const Value& value) {
    if constexpr (Fits<const Value&, Field> && std::is_assignable_v<Field&, const Value&>) {
        field = value;
    } else {
        throw std::bad_cast();
    }
}

/// Reads a field or calls a method. For a member that is not static, the first argument points to the object.
template <class T, class Pointer, class... Args>
T Evaluate([[maybe_unused]] Pointer member, [[maybe_unused]] const Args&... args) {
    if constexpr (std::is_pointer_v<Pointer> && std::is_object_v<std::remove_pointer_t<Pointer>>) {
        return Convert<T>(*member);
    } else if constexpr (!std::is_invocable_v<Pointer, const Args&...>) {
        throw std::bad_cast();
    } else if constexpr (std::is_void_v<T>) {
        static_cast<void>(std::invoke(member, args...));
    } else if constexpr (std::is_void_v<std::invoke_result_t<Pointer, const Args&...>>) {
        throw std::bad_cast();
    } else {
        return Convert<T>(std::invoke(member, args...));
    }
}

/// The message's arguments are the member's name, the type asked for and the owner's type.
template <class T, class Owner>
void ReportMissing(std::string_view message, std::string_view name) {
    Log::Exception(std::invalid_argument(
        fmt::format(fmt::runtime(message), name, TypeId::Of<T>().FullName(), TypeId::Of<Owner>().FullName())));
}

/// Evaluates the member of that name, or reports that `Searched` has none.
template <class T, class Owner, unsigned Filter, class Searched = Owner, class... Args>
T Use(std::string_view name, std::string_view messageIfMissing, const Args&... args) {
    if constexpr (std::is_void_v<T>) {
        if (Visit<Searched, Filter>(name, [&](auto member) { Evaluate<T>(member, args...); })) return;
    } else {
        std::optional<T> result;
        Visit<Searched, Filter>(name, [&](auto member) { result.emplace(Evaluate<T>(member, args...)); });
        if (result) return std::move(*result);
    }
    ReportMissing<T, Owner>(messageIfMissing, name);
    return T();
}

}  // namespace TessoraCore::Utilities::Extensions::MemberLookup
