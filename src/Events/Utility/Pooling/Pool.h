#pragma once

#include "Engine/Core/OrderedMap.h"

#include <functional>

namespace Trelvik::Utility::Pooling {

/// Keeps objects for reuse. `T` is what names one: a `shared_ptr` or a `Ref`. The pool never makes an object ahead of
/// need and never resets or drops one.
template <class T>
class Pool {
public:
    explicit Pool(std::function<T()> factory) : _factory(std::move(factory)) {}

    std::size_t FreeCount() const { return _freeObjects.size(); }
    std::size_t OccupiedCount() const { return _occupiedObjects.size(); }
    const Engine::OrderedSet<T>& Free() const { return _freeObjects; }
    const Engine::OrderedSet<T>& Occupied() const { return _occupiedObjects; }

    T Get() {
        T instance = _freeObjects.empty() ? _factory() : *_freeObjects.begin();
        _freeObjects.Remove(instance);
        _occupiedObjects.Add(instance);
        return instance;
    }

    /// Ignores an object that is not handed out.
    void Release(T instance) {
        if (_occupiedObjects.Remove(instance)) {
            _freeObjects.Add(instance);
        }
    }

private:
    std::function<T()> _factory;
    Engine::OrderedSet<T> _freeObjects;
    Engine::OrderedSet<T> _occupiedObjects;
};

} // namespace Trelvik::Utility::Pooling
