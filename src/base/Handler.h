// A callback that can be compared, and that falls silent when its owner dies.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "base/Handle.h"

/// Two handlers are equal when they name the same method of the same object, or the same function. One made from a
/// lambda equals only its own copies. An owner that is not `Trackable` must outlive the handler's use.
template <class... Args>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    /// A function, or a lambda that depends on nothing that can die.
    template <class Function>
        requires(!std::same_as<Function, Handler> && std::invocable<Function&, Args...>)
    Handler(Function function) {
        if constexpr (std::is_constructible_v<bool, Function>) {
            if (!static_cast<bool>(function)) return;
        }
        _target = std::make_shared<Bound<Function>>(std::move(function));
    }

    /// A method of `owner`, or a lambda that must not run once `owner` is gone.
    template <class Owner, class Function>
    Handler(Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _target = std::make_shared<Bound<Method<Owner, Function>>>(Method<Owner, Function>{owner, function});
        } else {
            static_assert(std::derived_from<Owner, Trackable>, "Only a Trackable can own a lambda");
            _target = std::make_shared<Bound<Function>>(std::move(function));
        }
        if constexpr (std::derived_from<Owner, Trackable>) _target->OwnerLife = owner->Life();
    }

    /// Does nothing when empty or when the owner is gone.
    void operator()(Args... args) const {
        if (!*this) return;
        const auto target = _target;  // the call may overwrite this handler
        target->Call(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return _target && !(_target->OwnerLife && _target->OwnerLife->expired()); }

    /// A dead handler equals no live one, even if a new owner has taken the old one's address.
    bool operator==(const Handler& other) const {
        return _target == other._target || (*this && other && _target->Equals(*other._target));
    }

private:
    template <class Owner, class Pointer>
    struct Method {
        Owner* Object;
        Pointer Function;

        void operator()(Args... args) const { (Object->*Function)(std::forward<Args>(args)...); }
        bool operator==(const Method&) const = default;
    };

    struct Target {
        virtual ~Target() = default;
        virtual void Call(Args... args) = 0;
        virtual bool Equals(const Target& other) const = 0;

        std::optional<Lifetime> OwnerLife;
    };

    template <class Function>
    struct Bound final : Target {
        explicit Bound(Function function) : Callable(std::move(function)) {}

        void Call(Args... args) override { Callable(std::forward<Args>(args)...); }

        bool Equals([[maybe_unused]] const Target& other) const override {
            if constexpr (std::is_pointer_v<Function> || requires { Callable.Object; }) {
                const auto* same = dynamic_cast<const Bound*>(&other);
                return same && same->Callable == Callable;
            }
            return false;
        }

        Function Callable;
    };

    std::shared_ptr<Target> _target;
};
