/*
 * Guards the one run of OnDispose with a lock and a flag.
 */
#include "Toolkit/Disposable.h"

#include <utility>

namespace Ostrel::Common {

constinit Disposable::EmptyDisposable Disposable::Empty;

void Disposable::Dispose() {
    const std::scoped_lock lock(_lock);
    // Set before the call, so that a nested Dispose from OnDispose does nothing.
    if (!std::exchange(_disposed, true)) {
        OnDispose();
    }
}

} // namespace Ostrel::Common
