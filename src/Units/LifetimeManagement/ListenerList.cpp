#include "Units/LifetimeManagement/ListenerList.h"

#include "Units/LifetimeManagement/ListExtensions.h"

namespace Mabrion::LifetimeManagement {

bool ListenerList::Add(ILifetimeListener& listener) {
    if (Find(listener) != _listeners.end()) {
        return false;
    }
    _listeners.emplace_back(listener._presence);
    return true;
}

bool ListenerList::Remove(const ILifetimeListener& listener) {
    const auto found = Find(listener);
    if (found == _listeners.end()) {
        return false;
    }
    Helper::RemoveAtSwapBack(_listeners, int(found - _listeners.begin()));
    return true;
}

void ListenerList::TellAll(LifetimeStep step, ILifetime& object) const {
    for (std::size_t i = 0; i < _listeners.size(); ++i) { // NOLINT(modernize-loop-convert): it may grow meanwhile
        if (const auto listener = _listeners[i].lock()) {
            listener->Hear(step, object);
        }
    }
}

ListenerList::Entries::iterator ListenerList::Find(const ILifetimeListener& listener) {
    return std::ranges::find(_listeners, &listener, [](const auto& entry) { return entry.lock().get(); });
}

} // namespace Mabrion::LifetimeManagement
