#pragma once

#include "Units/LifetimeManagement/ILifetime.h"
#include "Units/LifetimeManagement/ListExtensions.h"

#include <unordered_map>

namespace Mabrion::LifetimeManagement {

/// A list that finds and removes an entry by its instance id in constant time. `Pointer` is how an entry is held.
template <class Pointer>
class BasicInstanceIdList {
public:
    int Count() const { return int(_instances.size()); }
    const Pointer& operator[](int index) const { return InternalListExtensions::ItemAt(_instances, index); }
    auto begin() const { return _instances.begin(); }
    auto end() const { return _instances.end(); }

    /// Throws `DuplicateKeyException` if its id is there already.
    void Add(Pointer instance) {
        const std::int32_t id = InstanceIdOf(instance);
        if (!AddUnique(std::move(instance))) {
            throw Engine::DuplicateKeyException("Instance {} is already in the list", id);
        }
    }

    bool AddUnique(Pointer instance) {
        const bool isNew = _positionsById.emplace(InstanceIdOf(instance), Count()).second;
        if (isNew) {
            _instances.push_back(std::move(instance));
        }
        return isNew;
    }

    /// -1 if it is absent.
    int IndexOf(std::int32_t instanceID) const {
        const auto found = _positionsById.find(instanceID);
        return found == _positionsById.end() ? -1 : found->second;
    }
    int IndexOf(const Pointer& instance) const { return IndexOf(InstanceIdOf(instance)); }

    /// Returns the position that it had, or -1.
    int RemoveWithIDSwapBack(std::int32_t id) {
        const int index = IndexOf(id);
        if (index >= 0) {
            RemoveAtSwapBack(index);
        }
        return index;
    }
    int RemoveSwapBack(const Pointer& instance) { return RemoveWithIDSwapBack(InstanceIdOf(instance)); }

    void RemoveAtSwapBack(int index) {
        const std::int32_t id = InstanceIdOf((*this)[index]);
        _positionsById[InstanceIdOf(_instances.back())] = index;
        _positionsById.erase(id);
        InternalListExtensions::RemoveAtSwapBack(_instances, index);
    }

    void Clear() {
        _positionsById.clear();
        _instances.clear();
    }

private:
    std::unordered_map<std::int32_t, int> _positionsById;
    std::vector<Pointer> _instances;
};

template <std::derived_from<Engine::Object> T>
using InstanceIdList = BasicInstanceIdList<Engine::Ref<T>>;

/// Give an owning `Pointer` for entries that only borrow an engine object's id.
template <std::derived_from<IEngineObject> T, class Pointer = Engine::Ref<T>>
using InterfacedInstanceIdList = BasicInstanceIdList<Pointer>;

} // namespace Mabrion::LifetimeManagement
