#pragma once

#include "Services/Publisher/OperationResult.h"
#include "Services/Publisher/Timer.h"

namespace Ostrel::Application::Identity {

using IdentityResult = Common::Async::Operations::OperationResult<std::string>;

/// A source of the text that identifies this installation.
class IApplicationIdentity {
public:
    virtual ~IApplicationIdentity() = default;
    virtual Engine::Task<IdentityResult> RequestAsync(Engine::CancellationToken token, Common::TimeSpan timeout) = 0;
};

} // namespace Ostrel::Application::Identity
