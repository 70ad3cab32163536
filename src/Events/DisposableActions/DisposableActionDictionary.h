#pragma once

#include "Events/DisposableActions/DisposableAction.h"

#include <unordered_map>

namespace Trelvik::DisposableActions {

/// Events selected by a key. A key's event comes into being when it is first asked for or listened to.
template <class TKey, class TValue>
class DisposableActionDictionary {
public:
    IObservable<TValue>& GetObservable(const TKey& key) { return _dictionary[key]; }

    Subscription<IObserver<TValue>> AddListener(const TKey& key, Engine::Delegate<TValue> action) {
        return ObservableExtensions::AddListener(GetObservable(key), std::move(action));
    }

    void Invoke(const TKey& key, TValue value) {
        if (const auto found = _dictionary.find(key); found != _dictionary.end()) {
            found->second.Invoke(value);
        }
    }

private:
    std::unordered_map<TKey, DisposableAction<TValue>> _dictionary;
};

} // namespace Trelvik::DisposableActions
