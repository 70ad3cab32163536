#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// A list of listeners that may change while it is walked. A walk goes over a snapshot, the list as it stood when
/// the walk began, whatever the listeners do to the list or to its owner meanwhile. A change copies the list, so a
/// snapshot costs nothing.
template <class T>
class CopyOnWriteList {
public:
    using Items = std::vector<T>;

    void Add(T item) {
        auto items = _items ? std::make_shared<Items>(*_items) : std::make_shared<Items>();
        items->push_back(std::move(item));
        _items = std::move(items);
    }

    /// Takes out the last item that matches, if there is one, and hands it back.
    template <class Matches>
    std::optional<T> RemoveLast(Matches matches) {
        for (std::size_t i = Count(); i-- > 0;) {
            if (matches((*_items)[i])) {
                auto items = std::make_shared<Items>(*_items);
                std::optional<T> removed = std::move((*items)[i]);
                items->erase(items->begin() + static_cast<std::ptrdiff_t>(i));
                _items = items->empty() ? nullptr : std::move(items);
                return removed;
            }
        }
        return std::nullopt;
    }

    void Clear() { _items = nullptr; }
    std::size_t Count() const { return _items ? _items->size() : 0; }

    /// Null while the list is empty.
    std::shared_ptr<const Items> Snapshot() const { return _items; }

private:
    std::shared_ptr<const Items> _items;
};

} // namespace Engine
