/*
 * Presents the instances of a class and of its derived classes as one sequence, and keeps cursors
 * in place while it changes. Each list stores only its own class's items and reads those of its
 * sublists, one level deep, so every further descendant must be a direct sublist too. Add and
 * Remove adjust the list's own cursors first and then signal, which lets the lists above adjust
 * theirs, with the position shifted to their own numbering.
 */
#include "Units/LifetimeManagement/LifetimeList.h"

using namespace Engine;

namespace Mabrion::LifetimeManagement {

int LifetimeListBase::Count() const {
    int count = _cache.Count();
    for (const auto& sublist : _sublists) {
        count += sublist->_cache.Count();
    }
    return count;
}

Ref<ILifetime> LifetimeListBase::TryGetAtIndex(int index) const {
    if (index < _cache.Count()) {
        return index < 0 ? nullptr : _cache[index];
    }
    index -= _cache.Count();
    // With 2 own items and sublists of 3 and 4, index 6 becomes 4, then 1, and yields the second
    // item of the second sublist.
    for (const auto& sublist : _sublists) {
        if (index < sublist->_cache.Count()) {
            return sublist->_cache[index];
        }
        index -= sublist->_cache.Count();
    }
    return nullptr;
}

ILifetime& LifetimeListBase::operator[](int index) const {
    if (index < 0 || index >= Count()) {
        throw OutOfRangeException(_type.FullName());
    }
    return *TryGetAtIndex(index);
}

bool LifetimeListBase::Contains(const ILifetime& item) const {
    const auto holds = [&](const LifetimeListBase& list) { return list._cache.IndexOf(item.GetInstanceID()) >= 0; };
    return holds(*this) || std::ranges::any_of(_sublists, [&](const auto& sublist) { return holds(*sublist); });
}

void LifetimeListBase::Add(ILifetime& item) {
    const int index = _cache.Count();
    _cache.Add(item);
    OnItemAdded(*this, item, index);
    ItemAdded.Invoke(*this, item, index);
}

void LifetimeListBase::Remove(ILifetime& item) {
    const int index = _cache.RemoveWithIDSwapBack(item.GetInstanceID());
    if (index >= 0) {
        OnItemRemoved(*this, item, index);
        ItemRemoved.Invoke(*this, item, index);
    }
}

void LifetimeListBase::AddSublist(const std::shared_ptr<LifetimeListBase>& sublist) {
    Helper::AddUnique(_sublists, sublist);
}

void LifetimeListBase::Construct() {
    for (const auto& sublist : _sublists) {
        sublist->ItemAdded.Add({this, &LifetimeListBase::OnItemAdded}).Release();
        sublist->ItemRemoved.Add({this, &LifetimeListBase::OnItemRemoved}).Release();
    }
}

void LifetimeListBase::OnItemAdded(LifetimeListBase& sublist, ILifetime& item, int index) {
    for (LifetimeListCursor* enumerator : _enumerators) {
        enumerator->ItemAdded(item, StartOf(sublist) + index);
    }
}

void LifetimeListBase::OnItemRemoved(LifetimeListBase& sublist, ILifetime& item, int index) {
    for (LifetimeListCursor* enumerator : _enumerators) {
        const int start = StartOf(sublist);
        // The removal is done by now, so the sublist's count is the old position of its last item:
        // removing position 1 of 5 leaves 4, and the item from position 4 now stands at 1.
        enumerator->ItemRemoved(item, start + index, start + sublist._cache.Count());
    }
}

int LifetimeListBase::StartOf(const LifetimeListBase& list) const {
    if (&list == this) {
        return 0;
    }
    int start = _cache.Count();
    // The list must be one of the sublists, since the search has no end test.
    for (auto sublist = _sublists.begin(); sublist->get() != &list; ++sublist) {
        start += (*sublist)->_cache.Count();
    }
    return start;
}

void LifetimeListBase::DisposeEnumerator(LifetimeListCursor& enumerator) {
    Helper::RemoveSwapBack(_enumerators, &enumerator);
}

LifetimeListCursor::LifetimeListCursor(std::shared_ptr<LifetimeListBase> list) : _list(std::move(list)) {
    _list->_enumerators.push_back(this);
}

bool LifetimeListCursor::MoveNext() {
    // These items lie at or before the cursor's position, so serving them leaves the index alone.
    if (!_additiveItems.empty()) {
        _current = _additiveItems.front();
        Helper::RemoveAtSwapBack(_additiveItems, 0);
        return true;
    }
    _current = _list->TryGetAtIndex(_currentIndex + 1);
    // At the end the index stays on the last item, so an item appended later is still found.
    if (_current) {
        ++_currentIndex;
    }
    return bool(_current);
}

void LifetimeListCursor::Reset() {
    _currentIndex = -1;
    _additiveItems.clear();
}

void LifetimeListCursor::ItemAdded(ILifetime& item, int index) {
    // An item inserted at or before the cursor pushes the current one up: with the cursor at 4, an
    // insertion at 2 moves it to 5 and queues the new item.
    if (index <= _currentIndex) {
        _additiveItems.emplace_back(item);
        ++_currentIndex;
    }
}

void LifetimeListCursor::ItemRemoved(ILifetime& item, int index, int movedFrom) {
    InternalListExtensions::RemoveByIDSwapBack(_additiveItems, &item);
    if (index > _currentIndex) {
        return;
    }
    // Either the moved item now stands where the next step looks, or it lay behind the cursor
    // already and what follows has shifted down.
    if (index == _currentIndex || movedFrom <= _currentIndex) {
        --_currentIndex;
    } else {
        // An item that is still to be served has jumped behind the cursor.
        _additiveItems.push_back(_list->TryGetAtIndex(index));
    }
}

} // namespace Mabrion::LifetimeManagement
