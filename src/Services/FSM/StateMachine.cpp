/*
 * Registers states by their exact class and finds them again for transitions.
 */
#include "Services/FSM/StateMachine.h"

#include "Engine/Core/Fields.h"

namespace Trelvik::FSM {

REGISTER_INTERFACE(IState);
REGISTER_INTERFACE(IDefaultState, IState);

void StateMachine::AddState(IState& state) {
    const Engine::Type& type = Engine::TypeOf(state);
    if (!_states.emplace(&type, &state).second) {
        throw Engine::DuplicateKeyException("The state machine has a {} already", type.Name());
    }
}

IState& StateMachine::GetState(const Engine::Type& type) const {
    const auto found = _states.find(&type);
    // `Transition` gets here before it replaces the current state, so an unknown class fails with
    // that state still in place.
    if (found == _states.end()) {
        throw Engine::KeyNotFoundException("The state machine has no state of the class {}", type.Name());
    }
    return *found->second;
}

} // namespace Trelvik::FSM
