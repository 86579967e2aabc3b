// A message handler with its type erased, and the deduction of that type from a method or a lambda.
#pragma once

#include <any>
#include <type_traits>
#include <utility>

#include "base/Handler.h"

namespace TessoraCore::Mediator {

class Subscriber {
public:
    virtual ~Subscriber() = default;

    virtual void Receive(const std::any& message) const = 0;
    virtual bool IsAlive() const = 0;
    /// `other` subscribes to the same message type.
    virtual bool Equals(const Subscriber& other) const = 0;
};

template <class T>
class SubscriberOf final : public Subscriber {
public:
    explicit SubscriberOf(Handler<const T&> handler) : _handler(std::move(handler)) {}

    void Receive(const std::any& message) const override { _handler(std::any_cast<const T&>(message)); }
    bool IsAlive() const override { return static_cast<bool>(_handler); }
    bool Equals(const Subscriber& other) const override {
        return _handler == static_cast<const SubscriberOf&>(other)._handler;
    }

private:
    Handler<const T&> _handler;
};

namespace Deduction {

template <class Function>
struct Parameter : Parameter<decltype(&Function::operator())> {};
template <class Result, class T>
struct Parameter<Result (*)(T)> : std::remove_cvref<T> {};
template <class Result, class Owner, class T>
struct Parameter<Result (Owner::*)(T)> : std::remove_cvref<T> {};
template <class Result, class Owner, class T>
struct Parameter<Result (Owner::*)(T) const> : std::remove_cvref<T> {};

template <class Given, class... Target>
struct Message : std::type_identity<Given> {};
template <class Function>
struct Message<void, Function> : Parameter<Function> {};
template <class Owner, class Function>
struct Message<void, Owner, Function> : Parameter<Function> {};

}  // namespace Deduction

/// `Given`, or when that is void, the type that the target's function takes.
template <class Given, class... Target>
using MessageFor = Deduction::Message<Given, Target...>::type;

}  // namespace TessoraCore::Mediator
