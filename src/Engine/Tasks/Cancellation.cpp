/*
 * Cancellation is polled, not signalled: tokens and their source share one state, and each query
 * reads its flag, its object handle and its linked tokens afresh.
 */
#include "Engine/Tasks/Cancellation.h"

#include "Engine/Core/Exceptions.h"

#include <algorithm>
#include <atomic>

namespace Engine {

struct CancellationToken::State {
    std::atomic<bool> isCancelled = false;
    std::vector<CancellationToken> linked;
    ObjectHandle lifetime;
};

CancellationToken CancellationToken::OnDestroyed(const Object& object) {
    CancellationToken token = CancellationTokenSource().Token();
    // The source was a temporary, so nobody can set the flag any more and only the object's end
    // cancels this token.
    token._state->lifetime = object.Handle();
    return token;
}

bool CancellationToken::IsCancellationRequested() const {
    // Linked tokens are asked recursively, so cancelling a source shows through several levels of
    // linking at once.
    return _state && (_state->isCancelled || _state->lifetime.IsGone() ||
                      std::ranges::any_of(_state->linked, &CancellationToken::IsCancellationRequested));
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException("The operation was cancelled");
    }
}

CancellationTokenSource::CancellationTokenSource(std::vector<CancellationToken> linked) {
    _token._state = std::make_shared<CancellationToken::State>();
    _token._state->linked = std::move(linked);
}

void CancellationTokenSource::Cancel() {
    _token._state->isCancelled = true;
}

} // namespace Engine
