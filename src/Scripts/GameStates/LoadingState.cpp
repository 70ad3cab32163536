#include "Scripts/GameStates/LoadingState.h"

#include "Engine/Core/Fields.h"
#include "Scripts/GameStates/MainState.h"
#include "Services/Configs/IConfigProvider.h"

using namespace Engine;

REGISTER_TYPE(LoadingState, Trelvik::FSM::IDefaultState);

void LoadingState::Describe(Fields<LoadingState>& fields) {
    fields.Inject(&LoadingState::_initializableManager, &LoadingState::_gameStateMachine, &LoadingState::_sceneManager,
                  &LoadingState::_configProvider, &LoadingState::_adSdk);
}

Task<> LoadingState::OnEnter() {
    _initializableManager->AddTask(
        [this] { return _sceneManager->Load(_configProvider->Get<Game::Scenes::SceneList>().MainScene, false); });
    co_await _initializableManager->Execute();
    _gameStateMachine->Enter<MainState>();
}
