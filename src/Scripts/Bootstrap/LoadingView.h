#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Packages.h"
#include "Services/Initilization/IInitializationManager.h"

/// Lets dots run after the loading label.
class LoadingView final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<LoadingView>& fields);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { _compositeDisposable.Dispose(); }
    /// The loading screen has no progress bar.
    void HandleProgressChanged(float /*progress*/) {}

    Ref<Engine::Text> loadingText;

    std::string _loadingTextValue;
    float _currentLoadingTime = 0;
    CompositeDisposable _compositeDisposable;
    Trelvik::Initilization::IInitializationManager* _initializationManager = nullptr;
};
