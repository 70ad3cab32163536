#pragma once

#include "Scripts/Scenes/SceneManager.h"
#include "Services/FSM/IState.h"

class GamePlayManager;

namespace Trelvik::UIFramework {
class IUIManager;
}

/// The game proper, from the activation of the main scene to the end of the run.
class MainState final : public Trelvik::FSM::IDefaultState {
public:
    static void Describe(Engine::Fields<MainState>& fields);

    Engine::Task<> OnEnter() override;

private:
    Trelvik::UIFramework::IUIManager* _uiManager = nullptr;
    GamePlayManager* _gamePlayManager = nullptr;
    Game::Scenes::ISceneManager* _sceneManager = nullptr;
};
