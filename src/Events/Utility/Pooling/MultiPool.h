#pragma once

#include "Events/Utility/Pooling/Pool.h"

#include <memory>

namespace Trelvik::Utility::Pooling {

/// One pool for each key, made from the key's factory on first use.
template <class TKey, class TValue>
class MultiPool {
public:
    bool HasFactory(const TKey& key) const { return _factories.Contains(key); }

    /// The first registration for a key wins.
    void RegisterFactory(const TKey& key, std::function<TValue()> factory) {
        if (!HasFactory(key)) {
            _factories.Add(key, std::move(factory));
        }
    }

    /// Throws `KeyNotFoundException` for a key without a factory.
    TValue Get(const TKey& key) {
        if (!_pools.Contains(key)) {
            _pools.Add(key, std::make_unique<Pool<TValue>>(_factories.At(key)));
        }
        return _pools.At(key)->Get();
    }

    /// Throws `KeyNotFoundException` for a key that nothing was ever taken under.
    void Release(const TKey& key, TValue instance) { _pools.At(key)->Release(std::move(instance)); }

private:
    Engine::OrderedMap<TKey, std::function<TValue()>> _factories;
    // Held by pointer, because a factory may use another key while its own pool is at work.
    Engine::OrderedMap<TKey, std::unique_ptr<Pool<TValue>>> _pools;
};

} // namespace Trelvik::Utility::Pooling
