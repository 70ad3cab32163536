/*
 * Registers the game's unit class as a type under its base.
 */
#include "Units/UnitsExtensions/GameUnit.h"

#include "Engine/Core/Fields.h"

namespace Mabrion::UnitFramework {

REGISTER_TYPE(GameUnit, Unit<GameUnit>);

} // namespace Mabrion::UnitFramework
