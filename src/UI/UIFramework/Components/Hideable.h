#pragma once

#include "Units/LifetimeManagement/LifetimeBehaviour.h"

namespace Trelvik::UIFramework::Components {

/// Marks its object as one that can be hidden. The lifetime registry lists all that are.
class Hideable final : public Mabrion::LifetimeManagement::LifetimeBehaviour {};

} // namespace Trelvik::UIFramework::Components
