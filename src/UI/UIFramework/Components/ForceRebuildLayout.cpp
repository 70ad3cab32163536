/*
 * Only registers the type with the engine; its work is inline in the header.
 */
#include "UI/UIFramework/Components/ForceRebuildLayout.h"

#include "Engine/Core/Fields.h"

namespace Trelvik::UIFramework::Components {

using namespace Engine;

REGISTER_TYPE(ForceRebuildLayout, Behaviour);

} // namespace Trelvik::UIFramework::Components
