/*
 * Registers the probe classes, each base ahead of the classes derived from it.
 */
#include "Units/LifetimeManagement/Probes.h"

#include "Engine/Core/Fields.h"

namespace Testing {

REGISTER_INTERFACE(IFurry, ILifetime);
REGISTER_TYPE(Animal, LifetimeBehaviour);
REGISTER_TYPE(Cat, Animal, IFurry);
REGISTER_TYPE(Fish, Animal);

} // namespace Testing
