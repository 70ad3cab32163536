#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Animator;

/// Code that goes with a state. Every animator with that controller shares the one instance.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    /// Before the state's first pose, so a cycle offset that is set here applies from the start.
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

/// A way out of a state, taken when all of the conditions that it gives hold.
struct AnimatorTransition {
    static void Describe(Fields<AnimatorTransition>& fields);

    std::string to;
    /// A trigger that must be set. Taking the transition clears it.
    std::string trigger;
    /// A float parameter that must lie beyond the bounds.
    std::string parameter;
    std::optional<float> above;
    std::optional<float> below;
    /// The share of the clip that must have played.
    float after = 0;
    /// The seconds over which the last pose blends into the new state.
    float fade = 0.1f;
};

struct AnimatorState {
    static void Describe(Fields<AnimatorState>& fields);

    std::string name;
    Ref<AnimationClip> clip;
    /// A float parameter that holds the share of the clip at which it starts.
    std::string cycleOffset;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    /// The first that holds is taken.
    std::vector<AnimatorTransition> transitions;
};

/// Which clip plays when: states, and the parameters that lead from one to another. It starts in its first state.
class AnimatorController final : public Asset {
public:
    static void Describe(Fields<AnimatorController>& fields);

    // These throw `KeyNotFoundException`.
    const AnimatorState& State(std::string_view name) const;
    std::size_t FloatIndex(std::string_view name) const;
    std::size_t TriggerIndex(std::string_view name) const;

    std::vector<std::string> floats;
    std::vector<std::string> triggers;
    std::vector<AnimatorState> states;
    /// Plays over every state and is never interrupted: blinking, flickering, flapping.
    Ref<AnimationClip> overlay;

private:
    void Check();
    void CheckNames(const AnimatorState& state) const;
};

} // namespace Engine
