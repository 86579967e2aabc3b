/*
 * Runs a stack of states that are registered once and found by their dynamic type. The registry
 * owns them and the stack only points to them, so registration has to come before a push.
 */
#include "game/fsm/BaseStateMachine.h"

#include <stdexcept>
#include <utility>

#include "base/text/Format.h"

namespace EuchreGame {
namespace {

const std::type_info& TypeOf(const IState& state) {
    return typeid(state);
}

}  // namespace

void BaseStateMachine::RegisterState(std::unique_ptr<IState> state) {
    if (!state) throw std::invalid_argument("Null is not a valid state");
    if (Find(TypeOf(*state))) throw std::invalid_argument("FSM Error: Can't register the same type of state twice.");
    _registry.push_back(std::move(state));
}

void BaseStateMachine::Initialize() {
    // A derived machine registers its states in this hook, so that the loop below reaches them.
    OnBeforeInitialize();
    for (const auto& state : _registry) state->OnInitialize();
    _isInitialized = true;
    OnInitialize();
}

void BaseStateMachine::PushState(IState& state, bool isSilent) {
    // Throws before anything changes, so a failed push leaves the stack as it was.
    Require(TypeOf(state), state.Id());
    if (!_stack.empty() && !isSilent) _stack.back()->OnExitState();
    _stack.push_back(&state);
    // Comes last, since the entry may push further states on top of this one.
    state.OnEnterState();
}

void BaseStateMachine::PopState(bool isSilent) {
    if (IState* top = PeekState()) {
        // Removed before its exit runs, so that the exit already sees the uncovered state on top.
        _stack.pop_back();
        top->OnExitState();
    }
    if (!_stack.empty() && !isSilent) _stack.back()->OnEnterState();
}

bool BaseStateMachine::IsCurrent(const std::type_info& type) const {
    return !_stack.empty() && TypeOf(*_stack.back()) == type;
}

IState* BaseStateMachine::Find(const std::type_info& type) const {
    for (const auto& state : _registry) {
        if (TypeOf(*state) == type) return state.get();
    }
    return nullptr;
}

IState& BaseStateMachine::Require(const std::type_info& type, std::string_view name) const {
    IState* state = Find(type);
    if (!state) throw std::invalid_argument(Format("State {0} not registered yet.", name));
    return *state;
}

}  // namespace EuchreGame
