#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/Rostered.h"

namespace Engine {

class MeshRenderer;

/// Runs a controller in game time and poses the `MeshRenderer` of its object.
///
/// A clip's event goes to the components that have its operation, on this object or else on the nearest ancestor with
/// one. It fires once each time the clip passes it, however long the frame.
class Animator final : public Rostered<Animator> {
public:
    static void Describe(Fields<Animator>& fields);

    /// The animators' step of the frame.
    static void AdvanceAll();

    // A name that the controller lacks throws `KeyNotFoundException`.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// The trigger stays set until a transition takes it.
    void SetTrigger(std::string_view name);

    /// Empty before the first frame.
    std::string_view StateName() const;

    /// Throws `DataException`, naming the clip's file and the event, where nothing on this object or above it has the
    /// operation that an event of a state's clip calls: it would only log an error each time the clip passes it.
    void RequireReceivers() const;

private:
    /// A clip being played, and the bone of the model that each of its tracks moves.
    struct Playback {
        Ref<AnimationClip> clip;
        std::vector<std::optional<int>> bones;
        double seconds = 0;

        void Sample(std::vector<BonePose>& pose) const;
    };

    void Start() override;
    void SizeParameters();

    void Advance(float seconds);
    bool Holds(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);
    void Enter(const AnimatorState& state);
    Playback Play(AnimationClip& clip, float startShare) const;
    void Pose();
    void Raise(const AnimationEvent& event) const;

    Ref<AnimatorController> controller;

    Ref<MeshRenderer> _renderer;
    std::vector<float> _floats;
    std::vector<bool> _triggers;
    const AnimatorState* _state = nullptr;
    float _secondsInState = 0;
    Playback _playback;
    std::optional<Playback> _overlay;
    std::vector<BonePose> _fadingPose;
    float _fadeSeconds = 0;
};

} // namespace Engine
