#pragma once

#include "Engine/Core/Object.h"

#include <memory>

namespace Engine {

/// Tells a wait that it is no longer wanted. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    /// Cancelled once the object is destroyed.
    static CancellationToken OnDestroyed(const Object& object);

    bool IsCancellationRequested() const;
    /// Throws `OperationCanceledException`.
    void ThrowIfCancellationRequested() const;

private:
    friend class CancellationTokenSource;

    struct State;

    std::shared_ptr<State> _state;
};

/// Cancels the tokens that it hands out. Dropping it cancels nothing.
class CancellationTokenSource {
public:
    /// Its tokens are also cancelled when one of the linked ones is.
    explicit CancellationTokenSource(std::vector<CancellationToken> linked);
    CancellationTokenSource() : CancellationTokenSource(std::vector<CancellationToken>()) {}

    CancellationToken Token() const { return _token; }
    void Cancel();

private:
    CancellationToken _token;
};

} // namespace Engine
