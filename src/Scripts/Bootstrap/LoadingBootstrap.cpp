#include "Engine/Core/Fields.h"
#include "Engine/Scene/Component.h"
#include "Scripts/GameStates/LoadingState.h"

/// Sets the game going, on the first frame of the loading scene.
class LoadingBootstrap final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<LoadingBootstrap>& fields) {
        fields.Inject(&LoadingBootstrap::_gameStateMachine);
    }

private:
    void Start() override { Engine::Detach(_gameStateMachine->Enter<LoadingState>()); }

    Trelvik::FSM::GameStateMachine* _gameStateMachine = nullptr;
};

REGISTER_TYPE(LoadingBootstrap, Engine::Behaviour);
