/*
 * Takes the game from launch to `MainState`, one step after another in `OnEnter`. A second copy on
 * the same data or a mistake in the content ends it early, before anything is asked of the player.
 * A failed consent flow or identity request is logged and passed over, while a failed service or
 * scene load goes through `Fail` and leaves the game in this state. What the ad service may do is
 * settled before the services start, and is passed on again at each later change of the consents.
 */
#include "Scripts/GameStates/LoadingState.h"

#include "Engine/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Preferences.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Analytic/ApplicationIdentityKey.h"
#include "Scripts/Bootstrap/ContentCheck.h"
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

// The order matters: the data folder is checked before anything else is touched, and the ad
// service has its user id and its consent before `StartServices` runs.
Task<> LoadingState::OnEnter() {
    if (Application::Current().IsDataFolderHeldElsewhere()) {
        RefuseSecondCopy();
        co_return;
    }
    if (!CheckContent()) {
        co_return;
    }
    const bool hasConsentFlow = co_await RunConsentFlow();
    co_await RequestIdentity();
    if (hasConsentFlow) {
        PassConsentToAds();
    } else {
        // As after a refusal, until the player answers in the settings.
        _adSdk->SetHasUserConsent(false);
    }
    // Added only after the first answer has been passed on, so from here on a change in the
    // settings reaches the ad service by itself. It also lifts the refusal set above once the
    // player answers.
    _consentsChanged = _consentSdk->ConsentsChanged.Add({this, &LoadingState::PassConsentToAds});

    // Entering the next state is detached, not awaited, so this `OnEnter` can finish while
    // `MainState` is being entered.
    if (co_await StartServices()) {
        Detach(_gameStateMachine->Enter<MainState>());
    }
}

// Marks the application as failed but leaves `_hasFailed` alone, so `HasFailed` stays false here.
void LoadingState::RefuseSecondCopy() {
    Log::Error(
        "The game is already running. This copy leaves its data in {} alone, and ends when its window is closed.",
        Application::Current().GetDataFolder().Path().string());
    Application::Current().SetFailed();
}

bool LoadingState::CheckContent() {
    try {
        ContentCheck::ReadAll();
        return true;
    } catch (const std::exception& failure) {
        Fail(failure);
        return false;
    }
}

void LoadingState::Fail(const std::exception& failure) {
    Log::Error("The game cannot start: {}", failure.what());
    _hasFailed = true;
    Application::Current().SetFailed();
}

Task<bool> LoadingState::RunConsentFlow() {
    try {
        // Shared with the callback, which may outlive this coroutine's own variables.
        const auto finished = std::make_shared<bool>(false);
        const Task<> flow = Vexa::UserConsentManager::Instance().StartFlow([finished] { *finished = true; });
        // Either sign ends the wait. A flow that fails before it calls back would otherwise hold
        // the loading screen for ever.
        co_await WaitUntil([finished, flow] { return *finished || flow.IsCompleted(); });
        // Inside the `try`, so that a failure of the flow that comes out here counts as no
        // consent.
        flow.GetResult();
        co_return true;
    } catch (const std::exception& failure) {
        Log::Error("The consent flow failed, so the game goes on without consent: {}", failure.what());
        co_return false;
    }
}

Task<> LoadingState::RequestIdentity() const {
    try {
        const auto identity = co_await Ostrel::Application::Identity::ApplicationIdentity::RequestAsync();
        // Without success nothing is stored and the ad service gets no id, but the start goes on.
        if (identity.IsSuccess()) {
            Preferences::Current().SetString(APPLICATION_IDENTITY_KEY, identity.Result());
            _adSdk->SetUserId(identity.Result());
        }
    } catch (const std::exception& failure) {
        Log::Error("The application identity failed, so the ad service gets no user id: {}", failure.what());
    }
}

Task<bool> LoadingState::StartServices() {
    try {
        // The main scene loads as one more of the start-up steps, so its failure is caught below
        // like theirs. With `false` the scenes are only made ready, and wait for `MainState` to
        // activate them.
        _initializableManager->AddTask(
            [this] { return _sceneManager->Load(_configProvider->Get<Game::Scenes::SceneList>().MainScene, false); });
        co_await _initializableManager->Execute();
        co_return true;
    } catch (const std::exception& failure) {
        Fail(failure);
        co_return false;
    }
}

void LoadingState::PassConsentToAds() const {
    // Consent is the absence of a refusal: a service the player has not refused counts as allowed.
    _adSdk->SetHasUserConsent(!_consentSdk->Refuses(Sdk::IConsentSdk::AD_SERVICE_ID));
}
