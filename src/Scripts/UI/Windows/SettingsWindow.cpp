/*
 * Connects the settings buttons to the audio setting and to the consent manager's forms. The
 * window keeps no copy of the audio state: a click changes it in the settings manager, and the two
 * icons are then drawn from what the manager reports.
 */
#include "Scripts/UI/Windows/SettingsWindow.h"

#include "Engine/Core/Fields.h"
#include "Scripts/Settings/SettingsManager.h"
#include "Services/Publisher/Consent/UserConsentManager.h"
#include "UI/UIFramework/Components/CustomButton.h"

using namespace Engine;
using Vexa::UserConsentManager;

REGISTER_TYPE(SettingsWindow, SubscribingWindow);

void SettingsWindow::Describe(Fields<SettingsWindow>& fields) {
    fields.Add("enableAudioButton", &SettingsWindow::enableAudioButton);
    fields.Required("privacyButton", &SettingsWindow::privacyButton);
    fields.Required("termsButton", &SettingsWindow::termsButton);
    fields.Add("audioActive", &SettingsWindow::audioActive);
    fields.Add("audioNonActive", &SettingsWindow::audioNonActive);
    fields.Inject(&SettingsWindow::_settingsManager);
}

void SettingsWindow::Initialize() {
    WhenClicked(enableAudioButton, {this, &SettingsWindow::HandleEnableAudioButtonClick});
    WhenClicked(privacyButton, {this, &SettingsWindow::HandlePrivacyButtonClick});
    WhenClicked(termsButton, {this, &SettingsWindow::HandleTermsButtonClick});
    DisplayAudioButton();
    // Decided once on opening: the privacy button shows only if the consent manager asks for it.
    privacyButton->GetSceneObject().SetActive(UserConsentManager::Instance().NeedShowCmpButton());
}

void SettingsWindow::DisplayAudioButton() {
    audioActive->SetActive(_settingsManager->IsAudioEnabled());
    audioNonActive->SetActive(!_settingsManager->IsAudioEnabled());
}

void SettingsWindow::HandleEnableAudioButtonClick() {
    _settingsManager->SwapAudioStatus();
    DisplayAudioButton();
}

Task<> SettingsWindow::HandlePrivacyButtonClick() {
    // Disabled across the await, so that a second click can't start the form again while the first
    // is pending. The normal and the failing way out both enable it again.
    privacyButton->SetInteractable(false);
    // The failure still reaches the log, but the player can try again.
    try {
        co_await UserConsentManager::Instance().ShowCmpFromSettings();
    } catch (...) {
        privacyButton->SetInteractable(true);
        throw;
    }
    privacyButton->SetInteractable(true);
}

void SettingsWindow::HandleTermsButtonClick() {
    // The handler returns without waiting for the window to close, so the task is detached instead
    // of awaited.
    Detach(UserConsentManager::Instance().ShowGdprWindow(true));
}
