/*
 * Hands the states that the container injects to the base machine at start-up; before that no
 * state can be entered.
 */
#include "Services/FSM/GameStateMachine.h"

#include "Engine/Core/Fields.h"

namespace Trelvik::FSM {

REGISTER_TYPE(GameStateMachine, StateMachine, Engine::IStartUpCallback);

void GameStateMachine::Describe(Engine::Fields<GameStateMachine>& fields) {
    fields.Inject(&GameStateMachine::_states);
}

void GameStateMachine::Initialize() {
    for (IState* state : _states) {
        AddState(*state);
    }
}

} // namespace Trelvik::FSM
