#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/GameStates/LoadingState.h"
#include "Scripts/Packages.h"
#include "Services/Initilization/IInitializationManager.h"

/// Lets dots run after the loading label, or says that the game cannot start or is already running.
class LoadingView final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<LoadingView>& fields);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { _compositeDisposable.Dispose(); }
    /// The loading screen has no progress bar.
    void HandleProgressChanged(float /*progress*/) {}
    /// In place of the loading label.
    void Show(Engine::Text& message);

    Ref<Engine::Text> loadingText;
    /// Hidden until the start fails.
    Ref<Engine::Text> failureText;
    /// Hidden unless another copy of the game holds the data.
    Ref<Engine::Text> alreadyRunningText;

    std::string _loadingTextValue;
    float _currentLoadingTime = 0;
    CompositeDisposable _compositeDisposable;
    Trelvik::Initilization::IInitializationManager* _initializationManager = nullptr;
    LoadingState* _loadingState = nullptr;
};
