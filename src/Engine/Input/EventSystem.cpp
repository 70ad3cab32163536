/*
 * Registers `EventSystem` with the type system as a `Behaviour`.
 */
#include "Engine/Input/EventSystem.h"

#include "Engine/Core/Fields.h"

namespace Engine {

REGISTER_TYPE(EventSystem, Behaviour);

} // namespace Engine
