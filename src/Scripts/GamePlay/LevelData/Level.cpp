/*
 * Maps the cell, level and type of a fighter to their saved names.
 */
#include "Scripts/GamePlay/LevelData/Level.h"

#include "Engine/Core/Fields.h"

void ActorInfo::Describe(Engine::Fields<ActorInfo>& fields) {
    fields.Add("CellIndex", &ActorInfo::_cellIndex);
    fields.Add("Level", &ActorInfo::_level);
    fields.Add("ActorType", &ActorInfo::_actorType);
}
