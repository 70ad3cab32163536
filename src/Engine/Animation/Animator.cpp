/*
 * Plays the clips of a controller's states on the bones of a mesh renderer. `AdvanceAll` runs
 * `Advance` on each started, active animator: it takes at most one transition, moves the clocks
 * on, builds the pose anew and then raises the events that were passed. Parameter values are kept
 * here, at the indexes that the controller gives for their names. `_state` points into the
 * controller's `states`, so that list must not change while an animator runs.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Assets/WiredEvent.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"

#include <glm/common.hpp>

namespace Engine {

REGISTER_TYPE(Animator, Behaviour);

void Animator::Describe(Fields<Animator>& fields) {
    fields.Needs<MeshRenderer>();
    fields.Required("controller", &Animator::controller);
    fields.AfterRead(&Animator::SizeParameters);
}

// Runs once the fields are read, since the sizes come from the controller. Floats start at 0 and
// triggers unset; the accessors index these lists without a further check.
void Animator::SizeParameters() {
    _floats.resize(controller->floats.size());
    _triggers.resize(controller->triggers.size());
}

void Animator::AdvanceAll() {
    // Goes over a copy, as events and state behaviours run game code that may enable or disable
    // animators. For the same reason each one is tested again at its turn.
    for (Animator* animator : std::vector(Enabled())) {
        if (animator->_state && animator->IsActiveAndEnabled()) {
            Log::Guarded([&] { animator->Advance(Time::DeltaTime()); });
        }
    }
}

float Animator::GetFloat(std::string_view name) const {
    return _floats[controller->FloatIndex(name)];
}

void Animator::SetFloat(std::string_view name, float value) {
    _floats[controller->FloatIndex(name)] = value;
}

void Animator::SetTrigger(std::string_view name) {
    _triggers[controller->TriggerIndex(name)] = true;
}

std::string_view Animator::StateName() const {
    return _state ? _state->name : std::string_view();
}

void Animator::Start() {
    _renderer = RequireComponent<MeshRenderer>();
    if (controller->overlay) {
        // A random start keeps animators that share an overlay from moving in step.
        _overlay = Play(*controller->overlay, Random::Range(0.0f, 1.0f));
    }
    Enter(controller->states.front());
    // Also takes a trigger that was set on creation, so that its clip shows from the very first picture.
    Advance(0);
}

void Animator::Advance(float seconds) {
    const auto taken = std::ranges::find_if(_state->transitions, [this](const auto& way) { return Holds(way); });
    if (taken != _state->transitions.end()) {
        Take(*taken);
    }

    // Read after a transition, because `Enter` replaces the playback: events then count from the
    // new clip's start, not from a place in the old one.
    const double before = _playback.seconds;
    _playback.seconds += seconds;
    _secondsInState += seconds;
    if (_overlay) {
        _overlay->seconds += seconds;
    }
    Pose();

    for (const AnimationEvent& event : _playback.clip->events) {
        for (int left = _playback.clip->CountBetween(event, before, _playback.seconds); left > 0; --left) {
            Raise(event);
        }
    }
}

// A condition that is not given counts as met. `after` is measured in time since entry, without
// the cycle offset: 0.5 of a 2 second clip is 1 second, and 3 of a looping clip is three rounds.
// The bounds are strict, so `above` 0.5 does not hold at exactly 0.5.
bool Animator::Holds(const AnimatorTransition& transition) const {
    return _secondsInState >= transition.after * _playback.clip->length &&
           (transition.trigger.empty() || _triggers[controller->TriggerIndex(transition.trigger)]) &&
           (!transition.above || GetFloat(transition.parameter) > *transition.above) &&
           (!transition.below || GetFloat(transition.parameter) < *transition.below);
}

void Animator::Take(const AnimatorTransition& transition) {
    if (!transition.trigger.empty()) {
        // Cleared before the exit callbacks, so a trigger that one of them sets again stays set.
        _triggers[controller->TriggerIndex(transition.trigger)] = false;
    }
    for (const auto& behaviour : _state->behaviours) {
        behaviour->OnStateExit(*this);
    }
    // Copies what is showing, unfinished blend included, so an interrupted fade goes on from there
    // without a jump.
    _fadingPose = _renderer->Pose();
    _fadeSeconds = transition.fade;
    Enter(controller->State(transition.to));
}

void Animator::Enter(const AnimatorState& state) {
    _state = &state;
    _secondsInState = 0;
    for (const auto& behaviour : state.behaviours) {
        Log::Guarded([&] { behaviour->OnStateEnter(*this); });
    }
    // Comes after the callbacks, which may set the offset. An offset of 0.25 in a 2 second clip
    // starts it at 0.5 seconds.
    _playback = Play(*state.clip, state.cycleOffset.empty() ? 0 : GetFloat(state.cycleOffset));
}

Animator::Playback Animator::Play(AnimationClip& clip, float startShare) const {
    Playback playback{.clip = clip, .seconds = startShare * clip.length};
    for (const BoneTrack& track : clip.tracks) {
        // A missing bone still gets an empty entry, which keeps `bones` in line with the clip's
        // tracks for `Sample`.
        playback.bones.push_back(_renderer->GetModel().GetFigure().FindBone(track.bone));
    }
    return playback;
}

void Animator::Playback::Sample(std::vector<BonePose>& pose) const {
    const float time = clip->TimeAfter(seconds);
    for (std::size_t track = 0; track < bones.size(); ++track) {
        if (bones[track]) {
            clip->tracks[track].Sample(time, pose[*bones[track]]);
        }
    }
}

void Animator::Pose() {
    std::vector<BonePose>& pose = _renderer->Pose();
    // Tracks write only their own bones, so without this reset a bone that the last state moved
    // would stay bent.
    std::ranges::fill(pose, BonePose());
    _playback.Sample(pose);
    // With a fade of 0 this is false from the start, so nothing is divided by 0. At 0.025 seconds
    // of a 0.1 second fade the share is 0.25, still three quarters the old pose.
    if (_secondsInState < _fadeSeconds) {
        const float share = _secondsInState / _fadeSeconds;
        for (std::size_t bone = 0; bone < pose.size(); ++bone) {
            const BonePose& from = _fadingPose[bone];
            pose[bone] = {glm::mix(from.move, pose[bone].move, share), glm::mix(from.turn, pose[bone].turn, share),
                          glm::mix(from.scale, pose[bone].scale, share)};
        }
    }
    if (_overlay) {
        _overlay->Sample(pose);
    }
}

void Animator::RequireReceivers() const {
    const auto isReceived = [this](const std::string& operation) {
        for (const Transform* holder = &GetTransform(); holder; holder = holder->Parent()) {
            for (Component* component : holder->GetSceneObject().GetComponents<Component>()) {
                if (HasOperation(*component, operation)) {
                    return true;
                }
            }
        }
        return false;
    };
    // The overlay is left out, as `Advance` raises no events from it.
    for (const AnimatorState& state : controller->states) {
        for (std::size_t i = 0; i < state.clip->events.size(); ++i) {
            if (const std::string& operation = state.clip->events[i].operation; !isReceived(operation)) {
                const std::string* path = Resources::Current().PathOf(*state.clip);
                throw DataException("{}.json: events[{}].operation: nothing on \"{}\" or above it has the operation {}",
                                    path ? *path : state.clip->Name(), i, GetSceneObject().Name(), operation);
            }
        }
    }
}

void Animator::Raise(const AnimationEvent& event) const {
    for (const Transform* holder = &GetTransform(); holder; holder = holder->Parent()) {
        bool received = false;
        for (Component* component : holder->GetSceneObject().GetComponents<Component>()) {
            // `|=` does not stop at the first success, so every component on this object that has
            // the operation is called.
            received |= CallOperation(*component, event.operation);
        }
        if (received) {
            return;
        }
    }
    Log::Error("Nothing on \"{}\" or above it has the operation {} that its animation calls", GetSceneObject().Name(),
               event.operation);
}

} // namespace Engine
