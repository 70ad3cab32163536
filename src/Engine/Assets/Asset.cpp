/*
 * Registers the common base type of assets under `Object`.
 */
#include "Engine/Assets/Asset.h"

#include "Engine/Core/Fields.h"

namespace Engine {

REGISTER_TYPE(Asset, Object);

} // namespace Engine
