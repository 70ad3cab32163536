/*
 * Applies the config's settings and the player's audio switch when the services start. After that
 * only the audio changes: `SwapAudioStatus` flips the saved switch, saves it and applies it again.
 * `ApplyAudioStatus` serves both paths, so the volumes follow from the saved record alone.
 */
#include "Scripts/Settings/SettingsManager.h"

#include "Engine/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Host/IMachine.h"
#include "Engine/Input/Input.h"
#include "Scripts/Audio/AudioManagerExtensions.h"
#include "Scripts/Settings/SettingsConfig.h"
#include "Services/Ads/IAdManager.h"
#include "Services/Configs/IConfigProvider.h"

using namespace Engine;
using Game::Audio::AudioTrackGroup;

REGISTER_TYPE(SettingsManager::PersistentData);
// Registered as a synchronous start-up step, which is how `Initialize` gets called.
REGISTER_TYPE(SettingsManager, Trelvik::Initilization::IInitializableSync);

void SettingsManager::PersistentData::Describe(Fields<PersistentData>& fields) {
    fields.Add("IsAudioEnabled", &PersistentData::IsAudioEnabled);
}

void SettingsManager::Describe(Fields<SettingsManager>& fields) {
    fields.Inject(&SettingsManager::_persistentData, &SettingsManager::_audioManager, &SettingsManager::_adManager,
                  &SettingsManager::_configProvider);
}

void SettingsManager::Initialize() {
    _settingsConfig = _configProvider->Get<SettingsConfig>();
    Application& application = Application::Current();
    application.SetTargetFrameRate(_settingsConfig->TargetFrameRate());
    application.Machine().KeepScreenAwake(true);
    application.SetRunInBackground(_settingsConfig->RunInBackground());
    Input::Current().SetMultiTouchEnabled(_settingsConfig->MultiTouchEnabled());
    // The audio status comes from the player's saved record, not from the config like the rest.
    ApplyAudioStatus();
    _adManager->SetInterstitialCooldowns(static_cast<float>(_settingsConfig->InterstitialCooldown()),
                                         static_cast<float>(_settingsConfig->InterCooldownAfterRewarded()));
}

void SettingsManager::SwapAudioStatus() {
    // The record is changed first, since `ApplyAudioStatus` reads the switch back from it: from
    // true, it becomes false, is saved, and both groups are then set with false.
    SaveData().IsAudioEnabled = !IsAudioEnabled();
    _persistentData.Save();
    ApplyAudioStatus();
}

void SettingsManager::ApplyAudioStatus() const {
    // One switch governs sound and music, so the two groups must be set together.
    AudioManagerExtensions::SetGroupVolume(*_audioManager, AudioTrackGroup::Sound, IsAudioEnabled());
    AudioManagerExtensions::SetGroupVolume(*_audioManager, AudioTrackGroup::Music, IsAudioEnabled());
}
