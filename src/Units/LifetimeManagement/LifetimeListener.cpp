/*
 * Registers the listener interface and the perceiver and observer roles, both of which extend it.
 */
#include "Units/LifetimeManagement/LifetimeListener.h"

#include "Engine/Core/Fields.h"

namespace Mabrion::LifetimeManagement {

REGISTER_INTERFACE(ILifetimeListener);
REGISTER_INTERFACE(IPerceiverBase, ILifetimeListener);
REGISTER_INTERFACE(IObserverBase, ILifetimeListener);

} // namespace Mabrion::LifetimeManagement
