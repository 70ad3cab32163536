/*
 * Starts play once `LoadingState` has the main scene ready: it activates the scenes, switches the
 * UI to `MainUI` and then initializes the gameplay.
 */
#include "Scripts/GameStates/MainState.h"

#include "Engine/Core/Fields.h"
#include "Scripts/GamePlay/GamePlayManager.h"
#include "Scripts/UI/Core/MainUI.h"
#include "UI/UIFramework/IUIManager.h"

using namespace Engine;

REGISTER_TYPE(MainState, Trelvik::FSM::IDefaultState);

void MainState::Describe(Fields<MainState>& fields) {
    fields.Inject(&MainState::_uiManager, &MainState::_gamePlayManager, &MainState::_sceneManager);
}

Task<> MainState::OnEnter() {
    // If this throws because the active scene is missing, neither the UI nor the gameplay is
    // started.
    co_await _sceneManager->Activate();
    _uiManager->ChangeGroup<MainUI>();
    _gamePlayManager->Initialize();
}
