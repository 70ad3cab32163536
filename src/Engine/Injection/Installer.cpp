/*
 * Registers the base class of installers and gives them the running application's container.
 */
#include "Engine/Injection/Installer.h"

#include "Engine/Core/Fields.h"
#include "Engine/Injection/Container.h"

namespace Engine {

REGISTER_TYPE(Installer, Component);

Container& Installer::GetContainer() {
    return Container::Current();
}

} // namespace Engine
