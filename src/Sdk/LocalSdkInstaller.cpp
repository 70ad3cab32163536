#include "Engine/Core/Fields.h"
#include "Engine/Injection/Container.h"
#include "Engine/Injection/Installer.h"
#include "Sdk/Consent/LocalConsent.h"
#include "Sdk/Identity/LocalJavaBridge.h"

namespace Sdk {

/// Binds the local stand-in for every outside service. To use a real service, bind its implementation of the same
/// interface instead.
class LocalSdkInstaller final : public Engine::Installer {
public:
    void InstallBindings() override {
        Engine::Container& container = Engine::Container::Current();
        container.BindNewComponent<LocalConsent>("LocalConsent");
        container.BindSingle<LocalJavaBridge>();
    }
};

REGISTER_TYPE(LocalSdkInstaller, Engine::Installer);

} // namespace Sdk
