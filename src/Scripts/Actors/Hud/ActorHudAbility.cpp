/*
 * Shows a fighter's health as the fill of a bar and sends up gold texts. Init reads the side and
 * the starting health and subscribes to later changes, so the bar follows the fighter only from
 * then on. PassiveAct keeps the bar turned to the camera, and each gold text copies the bar's
 * rotation when it is created.
 */
#include "Scripts/Actors/Hud/ActorHudAbility.h"

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Image.h"
#include "Scripts/Actors/Abilites/ActorBaseAbility.h"
#include "Scripts/Actors/Hud/CoinReward.h"

using namespace Engine;

namespace {

constexpr Color OWN_COLOR{0, 0.9921f, 0.5882f, 1};
constexpr Color ENEMY_COLOR{0.9803f, 0.1256f, 0.3882f, 1};

} // namespace

REGISTER_TYPE(ActorHudAbility, GameAbility, IPassiveAbility);

void ActorHudAbility::Describe(Fields<ActorHudAbility>& fields) {
    fields.Required("worldCanvas", &ActorHudAbility::worldCanvas);
    fields.Required("fillImage", &ActorHudAbility::fillImage);
    fields.Required("goldRewardTemplate", &ActorHudAbility::goldRewardTemplate);
    fields.Add("goldSpawnOffsetY", &ActorHudAbility::goldSpawnOffsetY);
    fields.Add("goldFlyHeight", &ActorHudAbility::goldFlyHeight);
    fields.Add("goldFlyDuration", &ActorHudAbility::goldFlyDuration);
}

void ActorHudAbility::Init() {
    const auto fighter = GetAbility<ActorBaseAbility>();
    // The health at this moment counts as a full bar: with 200 here, a later value of 50 fills a
    // quarter.
    _maxHealValue = fighter->Heal();
    fillImage->SetFillAmount(1);
    fillImage->SetColor(fighter->ActorSideType() == ActorSideTypes::Own ? OWN_COLOR : ENEMY_COLOR);
    // The subscription is kept so that Destroy can end it together with the ability.
    AddListener(fighter->OnHealChanged, {this, &ActorHudAbility::HandleHealChanged}).AddTo(_observableHealChanged);
}

void ActorHudAbility::HandleHealChanged(double heal) const {
    fillImage->SetFillAmount(static_cast<float>(heal / _maxHealValue));
}

void ActorHudAbility::PassiveAct() {
    if (const Camera* camera = Camera::Main()) {
        Transform& bar = worldCanvas->GetTransform();
        const Vec3 away = bar.Position() - camera->GetTransform().Position();
        // Leaving out x means that the bar only tilts and never turns sideways, wherever it stands
        // across the view.
        bar.SetRotation(LookRotation({0, away.y, away.z}));
    }
}

void ActorHudAbility::DisplayGoldReward(double value) const {
    const Transform& fighter = GetUnit()->GetTransform();
    const CoinReward& reward =
        Instantiate(*goldRewardTemplate, {.position = fighter.Position() + fighter.Up() * goldSpawnOffsetY,
                                          .rotation = worldCanvas->GetTransform().Rotation()});
    reward.DisplayGoldReward(value);
    // The move is relative to the spawn point: by default the text rises 1 unit in half a second,
    // and is then destroyed.
    Tweens::LocalMoveY(reward.GetTransform(), goldFlyHeight, goldFlyDuration)
        .SetRelative()
        .SetEase(Ease::OutQuart)
        .OnComplete([text = Ref(reward.GetSceneObject())] { Engine::Destroy(text); });
}
