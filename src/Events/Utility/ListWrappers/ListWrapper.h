/*
 * Wraps a public vector in a list interface with int positions. Positions that callers pass in go
 * through Checked before they reach the vector. The vector itself stays open to direct use, which
 * does not pass that check.
 */
#pragma once

#include "Engine/Core/Exceptions.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Trelvik::Utility::ListWrappers {

/// The base for a class that is a list with something added. A position outside the list throws
/// `OutOfRangeException`.
template <class T>
class ListWrapper {
public:
    virtual ~ListWrapper() = default;

    std::vector<T> List;

    T& operator[](int index) { return List[Checked(index, Count())]; }
    const T& operator[](int index) const { return List[Checked(index, Count())]; }
    int Count() const { return static_cast<int>(List.size()); }
    bool IsReadOnly() const { return false; }

    /// -1 if it is absent.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(List, item);
        return found == List.end() ? -1 : static_cast<int>(found - List.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { List.push_back(std::move(item)); }
    // The limit is one higher here: in a list of 3, index 3 is accepted and appends.
    void Insert(int index, T item) { List.insert(List.begin() + Checked(index, Count() + 1), std::move(item)); }
    void RemoveAt(int index) { List.erase(List.begin() + Checked(index, Count())); }
    void Clear() { List.clear(); }

    /// Removes the first equal item. Returns whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        // The limit leaves room for the whole list: 3 items into a span of 5 give 5 - 3 + 1 = 3,
        // so starts 0 to 2 pass.
        std::ranges::copy(List, array.begin() + Checked(arrayIndex, static_cast<int>(array.size()) - Count() + 1));
    }

    auto begin() const { return List.begin(); }
    auto end() const { return List.end(); }

protected:
    ListWrapper() = default;

private:
    // Accepts 0 to limit - 1, so a limit of 0 or below rejects every index.
    static int Checked(int index, int limit) {
        return index >= 0 && index < limit ? index
                                           : throw Engine::OutOfRangeException("Position {} is out of range", index);
    }
};

} // namespace Trelvik::Utility::ListWrappers
