#pragma once

#include "Engine/Injection/Callbacks.h"
#include "Services/FSM/StateMachine.h"

namespace Trelvik::FSM {

/// The state machine of every state that the container holds.
class GameStateMachine final : public StateMachine, public Engine::IStartUpCallback {
public:
    static void Describe(Engine::Fields<GameStateMachine>& fields);

    void Initialize() override;

private:
    std::vector<IState*> _states;
};

} // namespace Trelvik::FSM
