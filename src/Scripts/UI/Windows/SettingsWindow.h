#pragma once

#include "Scripts/UI/Windows/SubscribingWindow.h"

class SettingsManager;

/// The audio switch, and the ways back to the terms and to the consent dialog.
class SettingsWindow final : public SubscribingWindow, public IDefaultWindow {
public:
    static void Describe(Engine::Fields<SettingsWindow>& fields);

    void Initialize() override;

private:
    void DisplayAudioButton();
    void HandleEnableAudioButtonClick();
    Engine::Task<> HandlePrivacyButtonClick();
    void HandleTermsButtonClick();

    Ref<CustomButton> enableAudioButton, privacyButton, termsButton;
    Ref<Engine::SceneObject> audioActive, audioNonActive;

    SettingsManager* _settingsManager = nullptr;
};
