#pragma once

#include "Units/UnitFramework/Unit.h"

namespace Mabrion::UnitFramework {

/// The game's one unit class, which every fighter and the army carry.
class GameUnit final : public Unit<GameUnit> {};

} // namespace Mabrion::UnitFramework
