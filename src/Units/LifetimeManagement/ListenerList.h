#pragma once

#include "Units/LifetimeManagement/LifetimeListener.h"

#include <vector>

namespace Mabrion::LifetimeManagement {

/// Perceivers or observers, each once.
class ListenerList {
public:
    /// Returns whether it is new.
    bool Add(ILifetimeListener& listener);
    /// The last listener takes its place. Returns whether it was there.
    bool Remove(const ILifetimeListener& listener);

    /// A listener that is added meanwhile is told too.
    void TellAll(LifetimeStep step, ILifetime& object) const;

    static void Tell(ILifetimeListener& listener, LifetimeStep step, ILifetime& object) { listener.Hear(step, object); }

private:
    using Entries = std::vector<std::weak_ptr<ILifetimeListener>>;

    Entries::iterator Find(const ILifetimeListener& listener);

    Entries _listeners;
};

} // namespace Mabrion::LifetimeManagement
