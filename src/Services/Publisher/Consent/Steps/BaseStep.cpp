/*
 * Registers BaseStep with the engine as a kind of Asset.
 */
#include "Services/Publisher/Consent/Steps/BaseStep.h"

#include "Engine/Core/Fields.h"

namespace Vexa::Steps {

REGISTER_TYPE(BaseStep, Engine::Asset);

} // namespace Vexa::Steps
