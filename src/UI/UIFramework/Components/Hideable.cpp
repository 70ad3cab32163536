/*
 * Only registers the marker; all its behaviour comes from its base, `LifetimeBehaviour`.
 */
#include "UI/UIFramework/Components/Hideable.h"

#include "Engine/Core/Fields.h"

namespace Trelvik::UIFramework::Components {

REGISTER_TYPE(Hideable, Mabrion::LifetimeManagement::LifetimeBehaviour);

} // namespace Trelvik::UIFramework::Components
