#include "Units/LifetimeManagement/LifetimeListener.h"

#include "Engine/Core/Fields.h"

namespace Mabrion::LifetimeManagement {

REGISTER_TYPE(IPerceiverBase, ILifetimeListener);
REGISTER_TYPE(IObserverBase, ILifetimeListener);

} // namespace Mabrion::LifetimeManagement
