#pragma once

#include "Scripts/Actors/ActorTypes.h"
#include "Scripts/Packages.h"

/// The fighters on the field.
namespace Fighters {

/// In the order of the unit registry, which is what settles ties.
std::vector<Ref<GameUnit>> All();
std::vector<Ref<GameUnit>> OfSide(ActorSideTypes side);

/// Takes a fighter off the field without a death. Its object lasts to the end of the frame, but from now on nobody
/// counts, targets or grabs it.
void Dismiss(const GameUnit& fighter);

float DistanceBetween(const GameUnit& first, const GameUnit& second);

} // namespace Fighters
