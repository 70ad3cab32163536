#pragma once

#include "Services/Publisher/OperationResult.h"

namespace Ostrel::Common::Async::Units {

/// A part of a program that starts in the background and reports how that went.
template <class T = void>
class IAsyncUnit {
public:
    virtual ~IAsyncUnit() = default;
    virtual Engine::Task<Operations::OperationResult<T>> InitializeAsync(Engine::CancellationToken token) = 0;
};

} // namespace Ostrel::Common::Async::Units
