/*
 * Joins two sources of settings: a config that is the same for every player, and a small saved
 * record with the player's own choice.
 */
#pragma once

#include "Scripts/Packages.h"
#include "Scripts/Utility/SavedRecord.h"
#include "Services/Initilization/IInitializable.h"

class SettingsConfig;

/// Applies the application's settings at start-up, and keeps the player's audio switch.
class SettingsManager final : public Trelvik::Initilization::IInitializableSync {
public:
    struct PersistentData {
        // Names the record in the saves, so it should stay as it is.
        static constexpr const char* SAVE_KEY = "SettingsManager";
        static void Describe(Engine::Fields<PersistentData>& fields);

        // Audio is on until the player switches it off.
        bool IsAudioEnabled = true;
    };

    static void Describe(Engine::Fields<SettingsManager>& fields);

    void Initialize() override;

    bool IsAudioEnabled() const { return SaveData().IsAudioEnabled; }
    void SwapAudioStatus();

private:
    // Gives a writable record even from a const method. Writing to it does not save it;
    // `_persistentData.Save()` must follow.
    PersistentData& SaveData() const { return *_persistentData; }
    void ApplyAudioStatus() const;

    // Empty until `Initialize` has run.
    Ref<SettingsConfig> _settingsConfig;

    SavedRecord<PersistentData> _persistentData;
    IAudioManager* _audioManager = nullptr;
    IAdManager* _adManager = nullptr;
    IConfigProvider* _configProvider = nullptr;
};
