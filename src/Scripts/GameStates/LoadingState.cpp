#include "Scripts/GameStates/LoadingState.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Preferences.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Analytic/ApplicationIdentityKey.h"
#include "Scripts/GameStates/MainState.h"
#include "Services/Configs/IConfigProvider.h"
#include "Services/Publisher/Consent/UserConsentManager.h"
#include "Services/Publisher/Identity/ApplicationIdentity.h"

using namespace Engine;

REGISTER_TYPE(LoadingState, Trelvik::FSM::IDefaultState);

void LoadingState::Describe(Fields<LoadingState>& fields) {
    fields.Inject(&LoadingState::_initializableManager, &LoadingState::_gameStateMachine, &LoadingState::_sceneManager,
                  &LoadingState::_configProvider, &LoadingState::_adSdk, &LoadingState::_consentSdk);
}

Task<> LoadingState::OnEnter() {
    co_await RunConsentFlow();
    co_await RequestIdentity();
    PassConsentToAds();
    _consentsChanged = _consentSdk->ConsentsChanged.Add({this, &LoadingState::PassConsentToAds});

    _initializableManager->AddTask(
        [this] { return _sceneManager->Load(_configProvider->Get<Game::Scenes::SceneList>().MainScene, false); });
    co_await _initializableManager->Execute();
    Detach(_gameStateMachine->Enter<MainState>());
}

Task<> LoadingState::RunConsentFlow() {
    const auto finished = std::make_shared<bool>(false);
    Vexa::UserConsentManager::Instance().StartFlow([finished] { *finished = true; });
    return WaitUntil([finished] { return *finished; });
}

Task<> LoadingState::RequestIdentity() const {
    const auto identity = co_await Ostrel::Application::Identity::ApplicationIdentity::RequestAsync();
    if (identity.IsSuccess()) {
        Preferences::Current().SetString(APPLICATION_IDENTITY_KEY, identity.Result());
        _adSdk->SetUserId(identity.Result());
    }
}

void LoadingState::PassConsentToAds() const {
    _adSdk->SetHasUserConsent(!_consentSdk->Refuses(Sdk::IConsentSdk::AD_SERVICE_ID));
}
