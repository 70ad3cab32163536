#pragma once

#include "Engine/Core/Delegate.h"
#include "Services/Publisher/Identity/IApplicationIdentity.h"
#include "Services/Publisher/Version.h"

namespace Ostrel::Application::Identity {

struct Options {
    /// The longest wait for one answer of the provider.
    Common::TimeSpan Timeout = std::chrono::seconds(5);
    /// Fails the attempts, but does not cut the pauses between them short.
    Engine::CancellationToken Token;
    Common::TimeSpan RetryInterval = std::chrono::seconds(5);
    /// Further attempts after the first.
    int RetryAttempts = 1;
};

/// The text that identifies this installation: the provider's, or the device identifier if every attempt fails.
namespace ApplicationIdentity {

inline constexpr Common::Version Version{2, 1, 0};

/// The result always reports success.
Engine::Task<IdentityResult> RequestAsync(Options options = {});

/// Raised with each request's result, before the request completes.
Engine::Signal<const IdentityResult&>& Completed();

void Log(std::string_view message);
void PrintVersion();

} // namespace ApplicationIdentity
} // namespace Ostrel::Application::Identity
