#include "Units/LifetimeManagement/ILifetime.h"

#include "Engine/Core/Fields.h"

namespace Mabrion::LifetimeManagement {

REGISTER_TYPE(ILifetime, IEngineObject);

} // namespace Mabrion::LifetimeManagement
