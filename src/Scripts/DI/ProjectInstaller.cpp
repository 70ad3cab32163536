/*
 * Tells the container which classes make up the game, so that their injected fields can be filled.
 * Most are bound directly, while the states and the cheats have helpers that are called at their
 * place in the sequence. Moving a line or a helper call can therefore change when a service
 * starts. The cheats are found by a search of the registered types and exist in debug builds only.
 */
#include "Engine/Console/DebugConsole.h"
#include "Engine/Core/Build.h"
#include "Engine/Core/Fields.h"
#include "Engine/Injection/Container.h"
#include "Engine/Injection/Installer.h"
#include "Events/Factory/ObjectCreator.h"
#include "Scripts/Analytic/Adapters/AppMetricaAdapter.h"
#include "Scripts/Analytic/Adapters/AppsFlyerAdapter.h"
#include "Scripts/Analytic/AnalyticsManager.h"
#include "Scripts/Audio/MusicController.h"
#include "Scripts/Cheats/CheatController.h"
#include "Scripts/GamePlay/CurrencyManager.h"
#include "Scripts/GamePlay/GamePlayManager.h"
#include "Scripts/GamePlay/LevelData/LevelManager.h"
#include "Scripts/GameStates/LoadingState.h"
#include "Scripts/GameStates/MainState.h"
#include "Scripts/Particle/ParticleManager.h"
#include "Scripts/Settings/SettingsManager.h"
#include "Scripts/UI/InfoDialog/SystemMessageManager.h"
#include "Scripts/UI/InfoDialog/UnsavedProgressNotice.h"
#include "Services/Ads.ApplovinAdapter/AppLovinAdapter.h"
#include "Services/Ads/AdManager.h"
#include "Services/AudioManager/AudioManager.h"
#include "Services/Configs/ConfigProvider.h"
#include "Services/Initilization/InitializationManager.h"
#include "Services/IntenetConnection/InternetConnectionManager.h"
#include "Services/SaveProgress/LocalJsonProgressContainer.h"
#include "Services/SaveProgress/ProgressManager.h"
#include "UI/UIFramework/UIManager.h"
#include "UI/UIFramework/Windows/WindowManager.h"
#include "UI/YieldInstructions/YieldInstructionsUtility.h"

using namespace Engine;

/// The composition root. The services' start-up steps run in the order of these bindings.
class ProjectInstaller final : public Installer {
public:
    void InstallBindings() override;

private:
    static void BindStateMachine();
    static void BindCheats();
};

REGISTER_TYPE(ProjectInstaller, Installer);

void ProjectInstaller::InstallBindings() {
    Container& container = GetContainer();
    container.BindSingle<Trelvik::Configs::ConfigProvider>();
    container.BindSingle<Trelvik::Factory::ObjectCreator>();
    container.BindSingle<Trelvik::UIFramework::UIManager>();
    container.BindSingle<Trelvik::UIFramework::Windows::WindowManager>();
    BindStateMachine();
    container.BindSingle<Trelvik::SaveProgress::LocalJsonProgressContainer>();
    container.BindSingle<Trelvik::SaveProgress::ProgressManager>();
    container.BindSingle<Game::Adapters::AppMetrica::AppMetricaAdapter>();
    container.BindSingle<Trelvik::Ads::ApplovinAdapter::AppLovinAdapter>();
    // A component belongs to a scene object, so this binding also takes a name and the installer's
    // transform.
    container.BindNewComponent<Game::Adapters::AppsFlyer::AppsFlyerCallbackListener>("AppsFlyerCallbackListener",
                                                                                     &GetTransform());
    container.BindSingle<Game::Adapters::AppsFlyer::AppsFlyerAdapter>();
    container.BindSingle<AnalyticsManager>();
    container.BindSingle<Trelvik::Ads::AdManager>();
    container.BindSingle<Trelvik::IntenetConnection::InternetConnectionManager>();
    // The utility adds its own bindings to the container at this point of the sequence.
    Trelvik::YieldInstructions::YieldInstructionsUtility::BindYieldInstructions(container, &GetTransform());
    container.BindSingle<Game::Scenes::SceneManager>();
    // Stands ahead of MusicController, so the start-up step of CheatController comes before that
    // one's.
    BindCheats();
    container.BindSingle<Game::Audio::AudioManager>();
    container.BindSingle<MusicController>();
    container.BindSingle<GamePlayManager>();
    container.BindSingle<LevelManager>();
    container.BindSingle<CurrencyManager>();
    container.BindSingle<SettingsManager>();
    container.BindSingle<ParticleManager>();
    container.BindSingle<UI::InfoDialog::SystemMessageManager>();
    container.BindSingle<UI::InfoDialog::UnsavedProgressNotice>();
    container.BindSingle<Trelvik::Initilization::InitializationManager>();
}

// The states are single instances, so the `LoadingState` that LoadingView asks about failure is
// the one that the state machine enters for LoadingBootstrap.
void ProjectInstaller::BindStateMachine() {
    GetContainer().BindSingle<LoadingState>();
    GetContainer().BindSingle<MainState>();
    GetContainer().BindSingle<Trelvik::FSM::GameStateMachine>();
}

void ProjectInstaller::BindCheats() {
    // Other builds stop here and get no console set-up, no tabs and no CheatController.
    if (!IS_DEBUG_BUILD) {
        return;
    }
    // The console is set up before the tabs are bound, because their Initialize adds options to
    // it.
    DebugConsole::Current().Initialize();
    // Searching the registered types means that a new tab needs only its REGISTER_TYPE line and no
    // change here.
    for (const Type* type : Type::Registered()) {
        // `CanCreate` leaves out `CheatTab` itself, which is registered too but is abstract.
        if (type->Is(TypeOf<CheatTab>()) && type->CanCreate()) {
            // The class is known only at run time, so it is bound through its `Type` and not as a
            // template argument.
            GetContainer().BindSingle(*type);
        }
    }
    // Has the bound tabs injected as a list and initializes them in its own start-up step, so
    // without this binding they would never show up in the console.
    GetContainer().BindSingle<CheatController>();
}
