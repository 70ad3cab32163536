/*
 * Registers the lifetime interfaces with the engine's type system, with IEngineObject as
 * ILifetime's base.
 */
#include "Units/LifetimeManagement/ILifetime.h"

#include "Engine/Core/Fields.h"

namespace Mabrion::LifetimeManagement {

REGISTER_INTERFACE(IEngineObject);
REGISTER_INTERFACE(ILifetimePoolable);
REGISTER_INTERFACE(ILifetime, IEngineObject);

} // namespace Mabrion::LifetimeManagement
