// References that do not own their target and know when it is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "base/TypeId.h"

/// Expires with the object that it was taken from.
using Lifetime = std::weak_ptr<const void>;

/// Base of everything that handles, event handlers and tweens can be tied to. A copy has a lifetime of its own.
class Trackable {
public:
    Lifetime Life() const { return _life; }

protected:
    Trackable() = default;
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }
    ~Trackable() = default;

    /// Counts as destroyed from now on, ahead of the destructor.
    void EndLife() { _life.reset(); }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

namespace Detail {
[[noreturn]] void ThrowEmptyHandle(std::string_view typeName);
}

/// Points to a `Trackable` and reads as empty once that is destroyed. Using an empty handle throws `EmptyHandle`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _life(target ? target->Life() : Lifetime()) {}
    Handle(T& target) : Handle(&target) {}
    /// For a target that is not `Trackable`, and lives as long as something else does.
    Handle(T* target, Lifetime life) : _target(target), _life(std::move(life)) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : _target(other.Get()), _life(other._life) {}

    /// Null when empty.
    T* Get() const { return _life.expired() ? nullptr : _target; }

    T& operator*() const {
        if (_life.expired()) Detail::ThrowEmptyHandle(TypeName<T>());
        return *_target;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return !_life.expired(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* target) const { return Get() == target; }

private:
    template <class>
    friend class Handle;

    T* _target = nullptr;
    Lifetime _life;
};
