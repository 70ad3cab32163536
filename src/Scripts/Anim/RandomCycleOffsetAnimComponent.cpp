#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Random.h"

using namespace Engine;

/// Starts its animator state at a random point of the cycle, so that neighbours do not move in step.
class RandomCycleOffsetAnimComponent final : public StateBehaviour {
public:
    static void Describe(Fields<RandomCycleOffsetAnimComponent>& fields) {
        fields.Add("cycleOffsetRange", &RandomCycleOffsetAnimComponent::cycleOffsetRange);
    }

    void OnStateEnter(Animator& animator) override {
        animator.SetFloat("CycleOffset", Random::Range(cycleOffsetRange.x, cycleOffsetRange.y));
    }

private:
    Vec2 cycleOffsetRange{0};
};

REGISTER_TYPE(RandomCycleOffsetAnimComponent, StateBehaviour);
