#pragma once

#include "Scripts/Actors/Abilites/GameAbility.h"

namespace Engine {
class Animator;
class MeshRenderer;
class Outline;
} // namespace Engine

/// A fighter's model: its size, its animations and the outline that it has while it is dragged.
class ActorViewAbility final : public GameAbility {
public:
    static constexpr const char* MOVE_SPEED = "MoveSpeed";
    static constexpr const char* TRIGGER_ATTACK = "TriggerAttack";
    static constexpr const char* TRIGGER_MERGE = "TriggerMerge";
    static constexpr float OUTTLINE_WIDTH = 5;
    static constexpr float DEFAULT_SCALE = 0.6f;

    static void Describe(Engine::Fields<ActorViewAbility>& fields);

    /// The attack clip has reached its hit.
    DisposableAction<> OnAttack;

    void SetScaleByLevel(int level);
    void SetActiveOutline(bool value);
    void SetMoveSpeedAnimator(float value);
    void PlayAttackAnimation();
    void PlayMergeAnimation();
    /// Called by the attack clip's event.
    void HandleAttackAnimation() { OnAttack.Invoke(); }

private:
    void Initialize() override;

    Ref<Engine::Animator> _animator;
    Ref<Engine::Outline> _outline;
    Ref<Engine::MeshRenderer> _meshRenderer;
};
