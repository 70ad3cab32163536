#pragma once

#include "Scripts/Packages.h"
#include "Services/AudioManager/IAudioManager.h"
#include "Services/Initilization/IInitializable.h"

/// Plays at most one looping track. Each call replaces what plays and what is waiting to.
class IMusicController {
public:
    virtual ~IMusicController() = default;

    virtual Engine::Task<> SetMusicDelayed(Ref<AudioTrack> musicConfig, float delay,
                                           float fadeDuration = Game::Audio::NO_FADE,
                                           Engine::Ease fadeEase = Engine::Ease::Linear) = 0;
    virtual void SetMusic(Ref<AudioTrack> musicConfig, float fadeDuration = Game::Audio::NO_FADE,
                          Engine::Ease fadeEase = Engine::Ease::Linear) = 0;
    virtual void StopPlayingMusic() = 0;
};

/// Also starts the music again when a change of the sound output has ended it.
class MusicController final : public IMusicController,
                              public Trelvik::Initilization::IInitializableSync,
                              public Engine::IDisposable {
public:
    static void Describe(Engine::Fields<MusicController>& fields);

    void Initialize() override;
    void Dispose() override;

    Engine::Task<> SetMusicDelayed(Ref<AudioTrack> musicConfig, float delay, float fadeDuration,
                                   Engine::Ease fadeEase) override;
    void SetMusic(Ref<AudioTrack> musicConfig, float fadeDuration, Engine::Ease fadeEase) override;
    void StopPlayingMusic() override;

private:
    void AudioConfigurationChanged(bool deviceWasChanged);

    IAudioManager::Handle _playingMusicHandler;
    Engine::CancellationTokenSource _cancellationTokenSourceSetMusicDelayed;
    IAudioManager* _audioManager = nullptr;
};
