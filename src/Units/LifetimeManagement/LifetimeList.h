#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Type.h"
#include "Units/LifetimeManagement/InstanceIdList.h"

namespace Mabrion::LifetimeManagement {

class LifetimeListCursor;

/// The constructed and not yet disposed instances of a type: those of exactly that class, followed by those of each
/// list of a derived or implementing class.
class LifetimeListBase {
public:
    explicit LifetimeListBase(const Engine::Type& type) : _type(type) {}
    LifetimeListBase(const LifetimeListBase&) = delete;
    LifetimeListBase& operator=(const LifetimeListBase&) = delete;

    int Count() const;
    /// Empty if there is no such position.
    Engine::Ref<ILifetime> TryGetAtIndex(int index) const;
    /// Throws `OutOfRangeException` with the type's full name.
    ILifetime& operator[](int index) const;
    bool Contains(const ILifetime& item) const;

    void Add(ILifetime& item);
    void Remove(ILifetime& item);

    void AddSublist(const std::shared_ptr<LifetimeListBase>& sublist);
    /// Starts following the changes of the sublists, once all have been added.
    void Construct();

    /// Raised by the list of the item's exact class, with its position among that class's instances.
    Engine::Signal<LifetimeListBase&, ILifetime&, int> ItemAdded;
    Engine::Signal<LifetimeListBase&, ILifetime&, int> ItemRemoved;

private:
    friend class LifetimeListCursor;

    void OnItemAdded(LifetimeListBase& sublist, ILifetime& item, int index);
    void OnItemRemoved(LifetimeListBase& sublist, ILifetime& item, int index);
    /// The position here of the first item of this list or of one of its sublists.
    int StartOf(const LifetimeListBase& list) const;
    void DisposeEnumerator(LifetimeListCursor& enumerator);

    const Engine::Type& _type;
    InterfacedInstanceIdList<ILifetime> _cache;
    std::vector<std::shared_ptr<LifetimeListBase>> _sublists;
    std::vector<LifetimeListCursor*> _enumerators;
};

/// Walks a live list while it changes: an item that stays is served once, an added one once, and a removed one never
/// after its removal.
class LifetimeListCursor {
public:
    explicit LifetimeListCursor(std::shared_ptr<LifetimeListBase> list);
    ~LifetimeListCursor() { Dispose(); }
    LifetimeListCursor(const LifetimeListCursor&) = delete;
    LifetimeListCursor& operator=(const LifetimeListCursor&) = delete;

    bool MoveNext();
    void Reset();
    /// Stops following the list's changes.
    void Dispose() { _list->DisposeEnumerator(*this); }

protected:
    const Engine::Ref<ILifetime>& CurrentItem() const { return _current; }

private:
    friend class LifetimeListBase;

    void ItemAdded(ILifetime& item, int index);
    /// The item that stood at `movedFrom` has taken the removed one's place.
    void ItemRemoved(ILifetime& item, int index, int movedFrom);

    std::shared_ptr<LifetimeListBase> _list;
    /// Every item up to this position has been served or is among the additive ones.
    int _currentIndex = -1;
    Engine::Ref<ILifetime> _current;
    std::vector<Engine::Ref<ILifetime>> _additiveItems;
};

/// A live list, seen with its items' type. Copies show the same list.
template <class T>
class LifetimeList {
public:
    /// Also the iterator of a range-based loop.
    class LifetimeListEnumerator : public LifetimeListCursor {
    public:
        using LifetimeListCursor::LifetimeListCursor;

        /// Null before the first item and after the last.
        T* Current() const { return dynamic_cast<T*>(CurrentItem().Get()); }

        T& operator*() const { return dynamic_cast<T&>(*CurrentItem()); }
        void operator++() { MoveNext(); }
        bool operator==(std::default_sentinel_t) const { return !CurrentItem(); }

    private:
        friend class LifetimeList;

        LifetimeListEnumerator(std::shared_ptr<LifetimeListBase> list, std::in_place_t /*atFirstItem*/)
            : LifetimeListCursor(std::move(list)) {
            MoveNext();
        }
    };

    explicit LifetimeList(std::shared_ptr<LifetimeListBase> list) : _list(std::move(list)) {}

    LifetimeListBase& Base() const { return *_list; }
    int Count() const { return _list->Count(); }
    T& operator[](int index) const { return dynamic_cast<T&>((*_list)[index]); }

    std::vector<Engine::Ref<T>> ToList() const {
        std::vector<Engine::Ref<T>> items;
        items.reserve(Count());
        for (T& item : *this) {
            items.emplace_back(item);
        }
        return items;
    }

    LifetimeListEnumerator GetEnumerator() const { return LifetimeListEnumerator(_list); }
    LifetimeListEnumerator begin() const { return {_list, std::in_place}; }
    std::default_sentinel_t end() const { return {}; }

private:
    std::shared_ptr<LifetimeListBase> _list;
};

} // namespace Mabrion::LifetimeManagement
