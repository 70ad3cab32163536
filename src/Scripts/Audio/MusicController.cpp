/*
 * Holds the handle of the current loop and a cancellation source for a delayed start. Both ways of
 * setting music first go through StopPlayingMusic, which clears the two, and then store the handle
 * of the new loop.
 */
#include "Scripts/Audio/MusicController.h"

#include "Engine/Application.h"
#include "Engine/Core/Fields.h"

using namespace Engine;

REGISTER_INTERFACE(IMusicController);
REGISTER_TYPE(MusicController, IMusicController, Trelvik::Initilization::IInitializableSync, IDisposable);

void MusicController::Describe(Fields<MusicController>& fields) {
    fields.Inject(&MusicController::_audioManager);
}

void MusicController::Initialize() {
    Application::Current().AudioConfigurationChanged.Add({this, &MusicController::AudioConfigurationChanged}).Release();
}

void MusicController::Dispose() {
    Application::Current().AudioConfigurationChanged.Remove({this, &MusicController::AudioConfigurationChanged});
}

void MusicController::AudioConfigurationChanged(bool /*deviceWasChanged*/) {
    // While a delayed start is still waiting the handle is null, so a change of output leaves that
    // start alone.
    if (_playingMusicHandler) {
        SetMusic(_playingMusicHandler->Track(), Game::Audio::NO_FADE, Ease::Linear);
    }
}

Task<> MusicController::SetMusicDelayed(Ref<AudioTrack> musicConfig, float delay, float fadeDuration, Ease fadeEase) {
    StopPlayingMusic();
    // The token must be taken after the stop, which cancels the old source and puts a new one in
    // its place.
    _playingMusicHandler = co_await _audioManager->PlayLoopDelayed(musicConfig, delay, fadeDuration, fadeEase,
                                                                   _cancellationTokenSourceSetMusicDelayed.Token());
}

void MusicController::SetMusic(Ref<AudioTrack> musicConfig, float fadeDuration, Ease fadeEase) {
    StopPlayingMusic();
    _playingMusicHandler = _audioManager->PlayLoop(musicConfig, fadeDuration, fadeEase);
}

void MusicController::StopPlayingMusic() {
    // The fresh source is in the field before the old one is cancelled, so the next delayed start
    // gets a token that is not cancelled yet.
    std::exchange(_cancellationTokenSourceSetMusicDelayed, {}).Cancel();
    _audioManager->Stop(std::exchange(_playingMusicHandler, nullptr));
}
