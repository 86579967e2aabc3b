// The queue of prompts that interrupt the player, of which at most one appears at a moment that the game chooses.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "base/Handler.h"

namespace TessoraCore::UserDistractions {

/// A method that is offered the moment, and returns true when it has shown its prompt. Two are equal when they name the
/// same method of the same object.
class DistractionAction {
public:
    DistractionAction() = default;

    /// `name` is the method's, for the developer page.
    template <class Owner>
    DistractionAction(Owner* owner, bool (Owner::*method)(), std::string name = {})
        : _identity(owner, method), _call([owner, method] { return (owner->*method)(); }), _name(std::move(name)) {}

    /// False when empty, or when a `Trackable` owner is gone.
    bool operator()() const { return _identity && _call(); }
    bool operator==(const DistractionAction& other) const { return _identity == other._identity; }
    const std::string& Name() const { return _name; }

private:
    Handler<> _identity;
    std::function<bool()> _call;
    std::string _name;
};

class IUserDistractions {
public:
    virtual ~IUserDistractions() = default;

    /// Takes the first free priority at or above the one asked for. A negative one ranks above all others, and behind
    /// those that came before it with the same.
    virtual void EnqueueDistraction(DistractionAction action, int priority) = 0;
    /// Removes every equal action.
    virtual void DequeueDistraction(const DistractionAction& action) = 0;
    /// Offers the moment from the highest priority down. The prompt that takes it leaves the queue.
    virtual void DistractUser() = 0;
    /// A line for each queued prompt.
    virtual std::string LogOfDistractions() const = 0;
};

}  // namespace TessoraCore::UserDistractions
