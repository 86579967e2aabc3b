// A stack of states, each of a type of its own.
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/TypeId.h"

namespace EuchreGame {

class IState {
public:
    virtual ~IState() = default;

    virtual std::string_view Id() const = 0;
    virtual void OnInitialize() {}
    /// May push the next state: entries nest.
    virtual void OnEnterState() {}
    /// The state is no longer on top.
    virtual void OnExitState() {}
};

/// A state may be on the stack many times. Misuse throws std::invalid_argument.
class BaseStateMachine {
public:
    virtual ~BaseStateMachine() = default;

    void RegisterState(std::unique_ptr<IState> state);
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    /// Null while the stack is empty.
    IState* PeekState() const { return _stack.empty() ? nullptr : _stack.back(); }
    bool IsCurrent(const IState& state) const { return IsCurrent(typeid(state)); }
    template <class T>
    bool IsCurrent() const {
        return IsCurrent(typeid(T));
    }

    /// A silent push does not tell the state that it covers.
    void PushState(IState& state, bool isSilent = false);
    template <class T>
    void PushState(bool isSilent = false) {
        PushState(Registered<T>(), isSilent);
    }
    /// A silent pop does not enter the state that it uncovers.
    void PopState(bool isSilent = false);

protected:
    virtual void OnBeforeInitialize() {}
    virtual void OnInitialize() {}

    const std::vector<std::unique_ptr<IState>>& Registry() const { return _registry; }

    template <class T>
    T& Registered() const {
        return static_cast<T&>(Require(typeid(T), TypeName<T>()));
    }

private:
    bool IsCurrent(const std::type_info& type) const;
    IState* Find(const std::type_info& type) const;
    IState& Require(const std::type_info& type, std::string_view name) const;

    std::vector<std::unique_ptr<IState>> _registry;
    std::vector<IState*> _stack;
    bool _isInitialized = false;
};

}  // namespace EuchreGame
