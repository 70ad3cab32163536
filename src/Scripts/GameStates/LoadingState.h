#pragma once

#include "Scripts/Packages.h"
#include "Scripts/Scenes/SceneManager.h"
#include "Sdk/Ads/IAdMediationSdk.h"
#include "Sdk/Consent/IConsentSdk.h"
#include "Services/FSM/GameStateMachine.h"
#include "Services/Initilization/IInitializationManager.h"

/// Behind the loading screen: reads all the content, asks for consent, identifies the installation, runs the services'
/// start-up steps and preloads the main scene. Then it enters `MainState`. The game plays on without consent, identity
/// or saves, but not with a mistake in any content, nor without a service that fails to start, nor while another copy
/// of it plays on the same data.
class LoadingState final : public Trelvik::FSM::IDefaultState {
public:
    static void Describe(Engine::Fields<LoadingState>& fields);

    Engine::Task<> OnEnter() override;

    /// Whether the game has failed to start, which the loading screen then says.
    bool HasFailed() const { return _hasFailed; }

private:
    /// Goes no further, so that nothing of the other copy's is read or written.
    static void RefuseSecondCopy();
    /// False if some content has a mistake, which is logged: before anything of the game is shown or saved.
    bool CheckContent();
    void Fail(const std::exception& failure);
    /// False if the flow has failed, which is logged.
    static Engine::Task<bool> RunConsentFlow();
    Engine::Task<> RequestIdentity() const;
    /// Runs the services' start-up steps and preloads the main scene. False if one has failed, which is logged.
    Engine::Task<bool> StartServices();
    void PassConsentToAds() const;

    Trelvik::Initilization::IInitializationManager* _initializableManager = nullptr;
    Trelvik::FSM::GameStateMachine* _gameStateMachine = nullptr;
    Game::Scenes::ISceneManager* _sceneManager = nullptr;
    IConfigProvider* _configProvider = nullptr;
    Sdk::IAdMediationSdk* _adSdk = nullptr;
    Sdk::IConsentSdk* _consentSdk = nullptr;
    Engine::Connection _consentsChanged;
    bool _hasFailed = false;
};
