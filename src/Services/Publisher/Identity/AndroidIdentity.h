#pragma once

#include "Sdk/Identity/IJavaBridge.h"
#include "Services/Publisher/Identity/IApplicationIdentity.h"

namespace Ostrel::Application::Identity {

/// Asks the identity provider on the Java side, which answers from any thread.
class AndroidIdentity final : public IApplicationIdentity {
public:
    static constexpr std::string_view PlayerClassName = Sdk::IJavaBridge::PLAYER_CLASS_NAME;
    static constexpr std::string_view CurrentActivityName = "currentActivity";
    static constexpr std::string_view ProviderClassName = "com.ostrel.application.identity.provider.AppIdProvider";
    static constexpr std::string_view AppIdMethodName = "GetAppId";

    AndroidIdentity();

    /// A late answer to an earlier request serves this one as well.
    Engine::Task<IdentityResult> RequestAsync(Engine::CancellationToken token, Common::TimeSpan timeout) override;

    /// False for the placeholder of a provider that has no identifier: nothing but zeros, dashes and white space.
    static bool IsValid(std::string_view id);

private:
    class Mailbox;
    class AppSetIdCallback;

    void OpenProvider();

    std::shared_ptr<Mailbox> _result;
    std::shared_ptr<Sdk::JavaObject> _context;
    std::unique_ptr<Sdk::IJavaClass> _class;
};

} // namespace Ostrel::Application::Identity
