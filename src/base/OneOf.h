// A value of one of two types.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "base/Errors.h"
#include "base/TypeId.h"
#include "base/text/Format.h"

// Holds a `T1`, a `T2` or nothing, and the variant's index tells which. `Is` and `As` go through
// `Find`, which like `ToString` uses `Match` to reach the held value. `Match` throws when nothing
// is held, so both of them check for index 0 first.
template <class T1, class T2>
class OneOf {
public:
    /// Holds neither.
    OneOf() = default;
    OneOf(T1 value) : _value(std::in_place_index<1>, std::move(value)) {}
    OneOf(T2 value) : _value(std::in_place_index<2>, std::move(value)) {}

    /// Whether the value is a `T` or derives from it.
    template <class T>
    bool Is() const {
        return Find<T>() != nullptr;
    }

    template <class T>
    const T& As() const {
        // The reference points into this object and lasts only as long as the held value. Holding
        // nothing throws just as a wrong type does.
        if (const T* value = Find<T>()) return *value;
        throw InvalidOperation(Format("Value is not of type {0}.", TypeName<T>()));
    }

    // Both cases must return the same type, because `auto` is deduced from both returns.
    template <std::invocable<const T1&> Case1, std::invocable<const T2&> Case2>
    auto Match(Case1&& case1, Case2&& case2) const {
        if (_value.index() == 1) return std::invoke(case1, std::get<1>(_value));
        if (_value.index() == 2) return std::invoke(case2, std::get<2>(_value));
        throw InvalidOperation("Invalid OneOf state.");
    }

    std::string ToString() const {
        const auto print = [](const auto& value) { return ToText(value); };
        return _value.index() == 0 ? "null" : Match(print, print);
    }

private:
    template <class T>
    const T* Find() const {
        const auto asT = []<class Held>([[maybe_unused]] const Held& held) -> const T* {
            // Settled at compile time for each held type: a pointer that converts to `const T*`,
            // such as one to a derived class, is a match.
            if constexpr (std::convertible_to<const Held*, const T*>) return &held;
            return nullptr;
        };
        return _value.index() == 0 ? nullptr : Match(asT, asT);
    }

    // `monostate` takes index 0, which makes the default state the empty one.
    std::variant<std::monostate, T1, T2> _value;
};
