#pragma once

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Ref.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Mabrion::LifetimeManagement {

/// The instance id of what a pointer points at.
template <class Pointer>
std::int32_t InstanceIdOf(const Pointer& object) {
    return object->GetInstanceID();
}

/// A `Ref` still knows its id when the object is gone.
template <class T>
std::int32_t InstanceIdOf(const Engine::Ref<T>& object) {
    return object.Handle().Id();
}

/// Operations on plain lists. A swap-back removal moves the last element into the freed place.
namespace InternalListExtensions {

/// Throws `OutOfRangeException`.
template <class List>
auto& ItemAt(List& list, int index) {
    if (index < 0 || index >= std::ssize(list)) {
        throw Engine::OutOfRangeException("Position {} is not in a list of {}", index, list.size());
    }
    return list[index];
}

template <class T>
T& LastItem(std::vector<T>& list) {
    return ItemAt(list, int(list.size()) - 1);
}

template <class T>
void Swap(std::vector<T>& list, int first, int second) {
    std::swap(ItemAt(list, first), ItemAt(list, second));
}

template <class T>
void RemoveAtSwapBack(std::vector<T>& list, int index) {
    Swap(list, index, int(list.size()) - 1);
    list.pop_back();
}

template <class T>
bool RemoveAndSwapBack(std::vector<T>& list, const std::type_identity_t<T>& item) {
    const auto found = std::ranges::find(list, item);
    if (found == list.end()) {
        return false;
    }
    RemoveAtSwapBack(list, int(found - list.begin()));
    return true;
}

/// -1 if no element has the object's instance id.
template <class T, class Pointer>
int IndexOfByID(const std::vector<T>& list, const Pointer& obj) {
    const auto found = std::ranges::find(list, InstanceIdOf(obj), [](const T& item) { return InstanceIdOf(item); });
    return found == list.end() ? -1 : int(found - list.begin());
}

template <class T, class Pointer>
bool ContainsByID(const std::vector<T>& list, const Pointer& obj) {
    return IndexOfByID(list, obj) >= 0;
}

template <class T>
bool AddUniqueByID(std::vector<T>& list, const std::type_identity_t<T>& obj) {
    if (ContainsByID(list, obj)) {
        return false;
    }
    list.push_back(obj);
    return true;
}

template <class T, class Pointer>
bool RemoveByID(std::vector<T>& list, const Pointer& obj) {
    const int index = IndexOfByID(list, obj);
    if (index >= 0) {
        list.erase(list.begin() + index);
    }
    return index >= 0;
}

template <class T, class Pointer>
bool RemoveByIDSwapBack(std::vector<T>& list, const Pointer& obj) {
    const int index = IndexOfByID(list, obj);
    if (index >= 0) {
        RemoveAtSwapBack(list, index);
    }
    return index >= 0;
}

template <class T, class Pointer>
int RemoveAllByID(std::vector<T>& list, const Pointer& obj) {
    return int(std::erase_if(list, [id = InstanceIdOf(obj)](const T& item) { return InstanceIdOf(item) == id; }));
}

/// `item` is a copy, since it may be one of the elements.
template <class T>
int RemoveAll(std::vector<T>& list, std::type_identity_t<T> item) {
    return int(std::erase(list, item));
}

template <class T>
int RemoveAll(std::vector<T>& list, std::vector<T> items) {
    return int(std::erase_if(list, [&](const T& item) { return std::ranges::find(items, item) != items.end(); }));
}

template <class T>
bool ContainsAny(const std::vector<T>& list, const std::vector<T>& match) {
    return std::ranges::find_first_of(list, match) != list.end();
}

/// Replaces the first equal element only.
template <class T>
bool Replace(std::vector<T>& list, const std::type_identity_t<T>& item, std::type_identity_t<T> replacement) {
    const auto found = std::ranges::find(list, item);
    if (found != list.end()) {
        *found = std::move(replacement);
    }
    return found != list.end();
}

template <class T>
std::optional<T> RandomItem(const std::vector<T>& list) {
    return list.empty() ? std::nullopt : std::optional(list[Engine::Random::Range(0, int(list.size()))]);
}

template <class T>
std::vector<T> GetShuffledList(std::vector<T> sourceList) {
    std::vector<T> shuffled;
    while (!sourceList.empty()) {
        const int index = Engine::Random::Range(0, int(sourceList.size()));
        shuffled.push_back(std::move(sourceList[index]));
        RemoveAtSwapBack(sourceList, index);
    }
    return shuffled;
}

/// Removes the elements that test false, and returns how many there were.
template <class T>
int CheckEmptyItems(std::vector<T>& list) {
    return int(std::erase_if(list, [](const T& item) { return !item; }));
}

} // namespace InternalListExtensions

/// Operations on lists of pointers, which compare by identity.
namespace Helper {

using InternalListExtensions::RemoveAtSwapBack;

template <class T>
bool AddUnique(std::vector<T>& list, const std::type_identity_t<T>& obj) {
    if (std::ranges::find(list, obj) != list.end()) {
        return false;
    }
    list.push_back(obj);
    return true;
}

/// Whether an element that is not empty is among the candidates.
template <class T>
bool Contains(const std::vector<T>& array, const std::vector<T>& candidates) {
    return std::ranges::any_of(
        array, [&](const T& item) { return item && std::ranges::find(candidates, item) != candidates.end(); });
}

template <class T>
bool RemoveSwapBack(std::vector<T>& list, const std::type_identity_t<T>& obj) {
    return InternalListExtensions::RemoveAndSwapBack(list, obj);
}

} // namespace Helper
} // namespace Mabrion::LifetimeManagement
