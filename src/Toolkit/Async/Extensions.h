#pragma once

#include "Engine/Scene/Component.h"
#include "Toolkit/Async/AsyncOperationTask.h"

/// Shorthands for awaiting loads and for combining cancellations.
namespace Ostrel::Common::Extensions {

template <class T>
Async::Wrappers::ResourceRequestTask<T> ToTask(std::shared_ptr<Engine::ResourceRequest> request) {
    return Async::Wrappers::ResourceRequestTask<T>(std::move(request));
}

/// A token that is cancelled when either of these is.
inline Engine::CancellationToken LinkTo(Engine::CancellationToken self, Engine::CancellationToken target) {
    return Engine::CancellationTokenSource({std::move(self), std::move(target)}).Token();
}

/// A token that is cancelled with `target`, or when the component is destroyed.
inline Engine::CancellationToken LinkTo(const Engine::Component& self, Engine::CancellationToken target) {
    return LinkTo(Engine::CancellationToken::OnDestroyed(self), std::move(target));
}

} // namespace Ostrel::Common::Extensions
