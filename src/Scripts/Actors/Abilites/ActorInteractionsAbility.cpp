/*
 * Registers the ability; its pointer handlers are defined inline in the class.
 */
#include "Scripts/Actors/Abilites/ActorInteractionsAbility.h"

#include "Engine/Core/Fields.h"

REGISTER_TYPE(ActorInteractionsAbility, GameAbility);
