// Finds the types that a class's constructor takes by reference.
//
// The constructor is offered arguments that convert to any reference. The conversion that the compiler deduces for each
// defines a friend function, whose return type then tells what was asked for.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace TessoraCore::Initialization {

template <class... T>
struct TypeList {};

namespace Probing {

inline constexpr std::size_t MostParameters = 12;

template <class Class, std::size_t Index>
struct Position {
    friend auto ParameterAt(Position);
};

template <class Class, std::size_t Index, class Parameter>
struct Note {
    friend auto ParameterAt(Position<Class, Index>) { return std::type_identity<Parameter>(); }
};

template <class Class, std::size_t Index>
struct Argument {
    template <class Parameter>
        requires(!std::same_as<std::remove_cv_t<Parameter>, Class> &&
                 sizeof(Note<Class, Index, std::remove_cv_t<Parameter>>) > 0)
    operator Parameter&() const;
};

template <class Class, std::size_t... Index>
auto Find(std::index_sequence<Index...>) {
    if constexpr (requires { Class(Argument<Class, Index>()...); }) {
        return TypeList<typename decltype(ParameterAt(Position<Class, Index>()))::type...>();
    } else if constexpr (sizeof...(Index) < MostParameters) {
        return Find<Class>(std::make_index_sequence<sizeof...(Index) + 1>());
    } else {
        static_assert(false, "A module has one public constructor, which takes references only.");
    }
}

}  // namespace Probing

/// A `TypeList`, without the references and their `const`.
template <class Class>
using ConstructorParameters = decltype(Probing::Find<Class>(std::index_sequence<>()));

/// `arguments` points to one object for each parameter, in order.
template <class Class, class... Parameters>
std::unique_ptr<Class> ConstructFrom([[maybe_unused]] std::span<void* const> arguments) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return std::make_unique<Class>(*static_cast<Parameters*>(arguments[Index])...);
    }(std::index_sequence_for<Parameters...>());
}

}  // namespace TessoraCore::Initialization
