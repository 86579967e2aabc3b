// The kinds of type that JSON reading and writing tell apart.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <ranges>
#include <string>

#include "base/Describe.h"

namespace JsonShapes {

template <class T>
concept OwnForm = requires(const T& value) { T::FromStored(value.ToStored()); };

/// Writes another value in its place, and, without `FromStored`, is read from that value as it would be without it.
template <class T>
concept WritesOwnForm = requires(const T& value) { value.ToStored(); };

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept Unique = std::same_as<T, std::unique_ptr<typename T::element_type>>;

template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept Map = std::ranges::range<T> && requires { typename T::mapped_type; };

/// Is written as an object; any other map is a list of "Key" and "Value" pairs.
template <class T>
concept NamedMap = Map<T> && (std::same_as<typename T::key_type, std::string> || DescribedEnum<typename T::key_type>);

/// Is read all or nothing, also among records that are read member by member: its parts must agree.
template <class T>
concept ReadWhole = requires { requires T::IsReadWhole; };

template <class T>
concept FixedList = std::ranges::range<T> && requires { std::tuple_size<T>::value; };

}  // namespace JsonShapes
