#pragma once

#include "Services/Publisher/Identity/IApplicationIdentity.h"

namespace Ostrel::Application::Identity {

/// Asks the platform's provider, and turns every error into a failed result. A new request cancels the one before.
class PlatformIdentity final : public IApplicationIdentity {
public:
    Engine::Task<IdentityResult> RequestAsync(Engine::CancellationToken token, Common::TimeSpan timeout) override;

private:
    static std::unique_ptr<IApplicationIdentity> Create();

    std::unique_ptr<IApplicationIdentity> _identity = Create();
    Engine::CancellationTokenSource _source;
};

/// Answers at once with the device identifier.
class RegularIdentity final : public IApplicationIdentity {
public:
    Engine::Task<IdentityResult> RequestAsync(Engine::CancellationToken token, Common::TimeSpan timeout) override;
};

} // namespace Ostrel::Application::Identity
