/*
 * Drives a fighter's model through its animator, its outline and the transform of its mesh. The
 * size is taken from the level when the ability initializes, and SetScaleByLevel can be called
 * again after a level change. PlayAttackAnimation only sets a trigger; the hit itself is announced
 * later, when the clip calls HandleAttackAnimation.
 */
#include "Scripts/Actors/Abilites/ActorViewAbility.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Actors/Abilites/ActorBaseAbility.h"

using namespace Engine;

REGISTER_TYPE(ActorViewAbility, GameAbility);

void ActorViewAbility::Describe(Fields<ActorViewAbility>& fields) {
    fields.Required("_animator", &ActorViewAbility::_animator);
    fields.Required("_outline", &ActorViewAbility::_outline);
    fields.Required("_meshRenderer", &ActorViewAbility::_meshRenderer);
    fields.Operation("HandleAttackAnimation", &ActorViewAbility::HandleAttackAnimation);
}

void ActorViewAbility::Initialize() {
    SetScaleByLevel(GetAbility<ActorBaseAbility>()->Level());
}

void ActorViewAbility::SetScaleByLevel(int level) {
    // Levels below 2 share the base size, so growth starts with a double step: level 1 gives 0.6,
    // level 2 gives 0.8, level 3 gives 0.9.
    const float scale = level < 2 ? DEFAULT_SCALE : static_cast<float>(level) * 0.1f + DEFAULT_SCALE;
    _meshRenderer->GetTransform().SetLocalScale(Vec3(scale));
}

void ActorViewAbility::SetActiveOutline(bool value) {
    _outline->SetWidth(value ? OUTTLINE_WIDTH : 0);
    _outline->SetEnabled(value);
}

void ActorViewAbility::SetMoveSpeedAnimator(float value) {
    _animator->SetFloat(MOVE_SPEED, value);
}

void ActorViewAbility::PlayAttackAnimation() {
    _animator->SetTrigger(TRIGGER_ATTACK);
}

void ActorViewAbility::PlayMergeAnimation() {
    _animator->SetTrigger(TRIGGER_MERGE);
}
