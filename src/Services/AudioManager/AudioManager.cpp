/*
 * Plays tracks on pooled audio sources and tracks each playing by the id of its source. Prepare
 * takes a handle from the pool, sets it up and registers it; PlayLoop and PlayOnce then start the
 * source. A playing ends through FadeOut and then Release, which unregisters the handle and
 * returns it to the pool, whether Stop asked for it or the stop scheduled by PlayOnce came due. A
 * fade duration of NaN means no fade throughout. Initialize must run before the first playing, as
 * it creates the parent of the sources.
 */
#include "Services/AudioManager/AudioManager.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"

namespace Game::Audio {

using namespace Engine;

/// One pooled source and what it is playing.
class AudioSourceHandle final : public IAudioSourceHandle {
public:
    explicit AudioSourceHandle(AudioSource& source) : Source(source) {}

    // Taken from the reference's handle and not through the source, because Stop asks for it
    // before FadeOut tests whether the source still exists.
    int Id() const override { return Source.Handle().Id(); }
    Ref<AudioTrack> Track() const override { return _track; }

    // Pitch is reset because a pooled source may still carry the one from an earlier PlayOnce.
    // Volume and loop are left to Prepare and the play methods.
    void SetUp(AudioTrack& track, Ref<AudioClip> clip) {
        _track = track;
        Source->GetSceneObject().SetName(track.Name());
        Source->SetClip(clip);
        Source->SetPitch(1);
        Source->SetSpatialBlend(track.SpatialBlend());
        Source->SetMinDistance(track.MinDistance());
        Source->SetMaxDistance(track.MaxDistance());
        Source->SetRolloffMode(track.GetRolloffMode());
    }

    // Starts from the source's current volume. The returned reference points into Animations, so
    // it must be used before that list grows or is emptied.
    const Tween& FadeTo(float volume, float duration, Ease ease) {
        AudioSource& source = *Source;
        const Tween fade = Tweens::To(
            source, [&source] { return source.Volume(); }, [&source](float value) { source.SetVolume(value); }, volume,
            duration);
        return Animations.emplace_back(fade.SetEase(ease));
    }

    void KillAnimations() {
        // The list is emptied before the first kill, so nothing a kill sets off can disturb the
        // loop.
        for (const Tween& animation : std::exchange(Animations, {})) {
            animation.Kill();
        }
    }

    const Ref<AudioSource> Source;
    /// The fades and the scheduled stop of this playing. None of them outlives it.
    std::vector<Tween> Animations;

private:
    Ref<AudioTrack> _track;
};

namespace {

float ValidFade(float duration) {
    // NaN fails the comparison and passes through, which keeps its meaning of no fade; -2 becomes
    // 0 and 1.5 stays.
    return duration <= 0 ? 0 : duration;
}

Ease ValidEase(Ease ease) {
    return ease == Ease::Unset ? Ease::Linear : ease;
}

SceneObject& CreateLasting(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.KeepAcrossScenes();
    return object;
}

} // namespace

REGISTER_INTERFACE(IAudioManager);
REGISTER_TYPE(AudioManager, IAudioManager, Trelvik::Initilization::IInitializableSync);

// CreateHandle dereferences the source parent, which is empty until Initialize has run.
AudioManager::AudioManager() : _audioSourceHandlesPool([this] { return CreateHandle(); }) {}

void AudioManager::Initialize() {
    _audioSourceParent = CreateLasting("Audio Sources").GetTransform();
    _audioListener = CreateLasting("Audio Listener").AddComponent<AudioListener>();
}

AudioManager::PooledHandle AudioManager::CreateHandle() const {
    return std::make_shared<AudioSourceHandle>(
        SceneObject::Create("", &*_audioSourceParent).AddComponent<AudioSource>());
}

AudioManager::PooledHandle AudioManager::Prepare(Ref<AudioTrack> track, float fadeDuration, Ease fadeEase) {
    // The clip is asked for once and passed along, as a second call to Clip may draw a different
    // one.
    const Ref<AudioClip> clip = track ? track->Clip() : nullptr;
    if (!clip) {
        Log::Error("[AudioManager] The track \"{}\" has no clip to play", track ? track->Name() : "");
        return nullptr;
    }
    PooledHandle handle = _audioSourceHandlesPool.Get();
    handle->SetUp(*track, clip);
    // Without a fade the volume is set at once; otherwise the source starts silent and rises to
    // its target.
    if (std::isnan(fadeDuration)) {
        handle->Source->SetVolume(VolumeOf(*track));
    } else {
        handle->Source->SetVolume(0);
        handle->FadeTo(VolumeOf(*track), fadeDuration, fadeEase);
    }
    return _audioSourceHandles.Add(handle->Id(), handle);
}

// Schedules no end, so the loop runs until Stop. The result is null if the track has no clip.
IAudioManager::Handle AudioManager::PlayLoop(Ref<AudioTrack> track, float fadeDuration, Ease fadeEase) {
    const PooledHandle handle = Prepare(track, ValidFade(fadeDuration), ValidEase(fadeEase));
    if (handle) {
        handle->Source->SetLoop(true);
        handle->Source->Play();
    }
    return handle;
}

IAudioManager::Handle AudioManager::PlayOnce(Ref<AudioTrack> track, float fadeDuration, Ease fadeEase, float cooldown,
                                             float pitch) {
    // The cooldown is kept per track. With a start at 10 and a cooldown of 0.5, a call at 10.3
    // returns null and one at 10.5 plays.
    if (const double* started = _startTimeMap.Find(track); started && Time::Now() - *started < cooldown) {
        return nullptr;
    }
    const float fade = ValidFade(fadeDuration);
    const Ease ease = ValidEase(fadeEase);
    const PooledHandle handle = Prepare(track, fade, ease);
    if (!handle) {
        return nullptr;
    }

    // The fade-out is taken from the end of the clip: a length of 3 with a fade of 0.5 calls
    // FadeOut after 2.5 seconds, and with NaN after the full 3.
    const float untilFadeOut = handle->Source->Clip()->Length() - (std::isnan(fade) ? 0 : fade);
    // Kept in Animations so that an early Stop cancels it. Left running, it could cut off a later
    // playing on the same pooled source, which has the same id.
    handle->Animations.push_back(
        Tweens::DelayedCall(untilFadeOut, [this, id = handle->Id(), fade, ease] { FadeOut(id, fade, ease); }));
    handle->Source->SetLoop(false);
    handle->Source->SetPitch(pitch);
    handle->Source->Play();
    // Recorded only once the sound has started, so a refused or failed call does not prolong the
    // cooldown.
    _startTimeMap[track] = Time::Now();
    return handle;
}

// The parameters are taken by value because the coroutine still needs them after the wait.
Task<IAudioManager::Handle> AudioManager::PlayLoopDelayed(Ref<AudioTrack> track, float delay, float fadeDuration,
                                                          Ease fadeEase, CancellationToken token) {
    co_await Delay(delay, token);
    co_return PlayLoop(track, fadeDuration, fadeEase);
}

Task<IAudioManager::Handle> AudioManager::PlayOnceDelayed(Ref<AudioTrack> track, float delay, float fadeDuration,
                                                          Ease fadeEase, float cooldown, float pitch,
                                                          CancellationToken token) {
    // The cooldown is checked after the delay, against the time at which the sound would start.
    co_await Delay(delay, token);
    co_return PlayOnce(track, fadeDuration, fadeEase, cooldown, pitch);
}

void AudioManager::Stop(const Handle& audioSourceHandle, float fadeDuration, Ease fadeEase) {
    // Null handles and ids that are not registered are ignored, so FadeOut can rely on finding its
    // entry.
    if (audioSourceHandle && _audioSourceHandles.Contains(audioSourceHandle->Id())) {
        FadeOut(audioSourceHandle->Id(), fadeDuration, fadeEase);
    }
}

void AudioManager::FadeOut(int id, float fadeDuration, Ease fadeEase) {
    AudioSourceHandle& handle = *_audioSourceHandles.At(id);
    // Ends a fade-in that would compete for the volume, and the scheduled stop that would call
    // FadeOut a second time.
    handle.KillAnimations();
    // At shutdown the sources go before the services that stop their sounds.
    if (std::isnan(fadeDuration) || !handle.Source) {
        Release(id);
    } else {
        handle.FadeTo(0, fadeDuration, fadeEase).OnComplete([this, id] { Release(id); });
    }
}

void AudioManager::Release(int id) {
    // This copy keeps the handle alive after its entry is removed, until the pool has it back.
    const PooledHandle handle = _audioSourceHandles.At(id);
    if (handle->Source) {
        handle->Source->Stop();
    }
    // Clearing is enough here, as FadeOut has killed the earlier tweens and its own fade, if there
    // was one, has completed.
    handle->Animations.clear();
    _audioSourceHandles.Remove(id);
    _audioSourceHandlesPool.Release(handle);
}

void AudioManager::SetGroupVolume(AudioTrackGroup group, float value) {
    // Kept for later playings too, which read it through VolumeOf; 1.7 is stored as 1 and -0.2 as
    // 0.
    _groupsVolume[group] = std::clamp(value, 0.0f, 1.0f);
    for (const auto& [id, handle] : _audioSourceHandles) {
        if (handle->Track()->Group() == group) {
            handle->Source->SetVolume(VolumeOf(*handle->Track()));
        }
    }
}

float AudioManager::VolumeOf(const AudioTrack& track) const {
    const float* groupVolume = _groupsVolume.Find(track.Group());
    // A group with no volume set counts as 1. A group at 0.5 and a track at 0.8 give 0.4.
    return (groupVolume ? *groupVolume : 1) * track.Volume();
}

void AudioManager::SetHeightAudioListener(float height) {
    _audioListener->GetTransform().SetPosition({0, height, 0});
}

} // namespace Game::Audio
