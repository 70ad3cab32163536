/*
 * Finds the fighters on the field and takes them off it. All and OfSide both go through Query,
 * which accepts units that have an ActorBaseAbility and are active in the scene.
 */
#include "Scripts/Actors/Fighters.h"

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Actors/Abilites/ActorBaseAbility.h"
#include "Units/UnitFilter/UnitFilter.h"

namespace Fighters {
namespace {

std::vector<Ref<GameUnit>> Query(std::optional<ActorSideTypes> side) {
    const auto filter = Mabrion::UnitFramework::NewFilter<GameUnit>()
                            .With<ActorBaseAbility>()
                            .WithAdditionalRule([side](GameUnit& unit) {
                                // The activity check leaves out dismissed fighters that still
                                // exist. Without a side, the second condition lets both sides
                                // through.
                                return unit.GetSceneObject().IsActiveInHierarchy() &&
                                       (!side || unit.GetAbility<ActorBaseAbility>()->ActorSideType() == side);
                            })
                            .Build();
    return {filter->begin(), filter->end()};
}

} // namespace

std::vector<Ref<GameUnit>> All() {
    return Query(std::nullopt);
}

std::vector<Ref<GameUnit>> OfSide(ActorSideTypes side) {
    return Query(side);
}

void Dismiss(const GameUnit& fighter) {
    // Deactivation hides the fighter from Query at once; Destroy alone would leave it listed until
    // the frame ends.
    fighter.GetSceneObject().SetActive(false);
    Engine::Destroy(fighter.GetSceneObject());
}

float DistanceBetween(const GameUnit& first, const GameUnit& second) {
    return glm::distance(first.GetTransform().Position(), second.GetTransform().Position());
}

} // namespace Fighters
