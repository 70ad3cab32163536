#include "Engine/Core/Fields.h"
#include "Engine/Injection/Container.h"
#include "Engine/Injection/Installer.h"
#include "Sdk/Ads/LocalAdMediation.h"
#include "Sdk/Analytics/LocalAnalytics.h"
#include "Sdk/Analytics/LocalAttribution.h"
#include "Sdk/Consent/LocalConsent.h"
#include "Sdk/Identity/LocalJavaBridge.h"

namespace Sdk {

/// Binds the local stand-in for every outside service. To use a real service, bind its implementation of the same
/// interface instead.
class LocalSdkInstaller final : public Engine::Installer {
public:
    void InstallBindings() override {
        Engine::Container& container = GetContainer();
        container.BindSingle<LocalAdMediation>();
        container.BindSingle<EventJournal>();
        container.BindSingle<LocalAnalytics>();
        container.BindSingle<LocalAttribution>();
        container.BindNewComponent<LocalConsent>("LocalConsent");
        container.BindSingle<LocalJavaBridge>();
    }
};

REGISTER_TYPE(LocalSdkInstaller, Engine::Installer);

} // namespace Sdk
