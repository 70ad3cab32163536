#pragma once

#include "Scripts/Packages.h"
#include "Units/UnitFramework/Ability.h"
#include "Units/UnitsExtensions/GameUnit.h"

/// The base of the fighters' and the army's abilities.
using GameAbility = Mabrion::UnitFramework::Ability<GameUnit>;
using Mabrion::UnitFramework::IPassiveAbility;
