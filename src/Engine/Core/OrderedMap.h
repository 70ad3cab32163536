#pragma once

#include "Engine/Core/Exceptions.h"

#include <initializer_list>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
namespace Detail {

/// What `OrderedSet` and `OrderedMap` share: entries in numbered places, found through a hash of their keys.
template <class Key, class Entry>
class OrderedTable {
public:
    /// Stays valid while entries are added and removed, unlike a reference to an entry.
    template <class Table, class Item>
    class Iterator {
    public:
        using value_type = std::remove_const_t<Item>;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;
        using reference = Item&;
        using pointer = Item*;

        Iterator() = default;
        Iterator(Table* table, std::size_t place) : _table(table), _place(place) { SkipFreePlaces(); }

        Item& operator*() const { return *_table->_places[_place]; }
        Item* operator->() const { return &**this; }
        Iterator& operator++() {
            ++_place;
            SkipFreePlaces();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _place == other._place; }

    private:
        void SkipFreePlaces() {
            while (_place < _table->_places.size() && !_table->_places[_place]) {
                ++_place;
            }
            if (_place >= _table->_places.size()) {
                _place = END;
            }
        }

        Table* _table = nullptr;
        std::size_t _place = END;
    };

    Iterator<const OrderedTable, const Entry> begin() const { return {this, 0}; }
    Iterator<const OrderedTable, const Entry> end() const { return {this, END}; }
    std::size_t size() const { return _placeByKey.size(); }
    bool empty() const { return _placeByKey.empty(); }

    bool Contains(const Key& key) const { return _placeByKey.contains(key); }

    /// Returns whether the key was there.
    bool Remove(const Key& key) {
        const auto found = _placeByKey.find(key);
        if (found == _placeByKey.end()) {
            return false;
        }
        const std::size_t place = found->second;
        _placeByKey.erase(found);
        // Its destructor runs last, when the table is whole again.
        [[maybe_unused]] const std::optional<Entry> removed = std::move(_places[place]);
        _places[place].reset();
        _freePlaces.push_back(place);
        if (empty()) {
            Clear();
        }
        return true;
    }

    void Clear() {
        _placeByKey.clear();
        _freePlaces.clear();
        _places.clear();
    }

protected:
    static constexpr std::size_t END = static_cast<std::size_t>(-1);

    const Entry* FindEntry(const Key& key) const {
        const auto found = _placeByKey.find(key);
        return found == _placeByKey.end() ? nullptr : &*_places[found->second];
    }

    Entry& Insert(const Key& key, Entry entry) {
        if (_freePlaces.empty()) {
            _freePlaces.push_back(_places.size());
            _places.emplace_back();
        }
        const std::size_t place = _freePlaces.back();
        _freePlaces.pop_back();
        _placeByKey.emplace(key, place);
        return _places[place].emplace(std::move(entry));
    }

private:
    std::vector<std::optional<Entry>> _places;
    std::vector<std::size_t> _freePlaces;
    std::unordered_map<Key, std::size_t> _placeByKey;
};

} // namespace Detail

/// A set whose order can be relied on: that of insertion, except that while the set is not empty an insertion takes
/// the place that was freed last.
template <class T>
class OrderedSet : public Detail::OrderedTable<T, T> {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const T& item : items) {
            Add(item);
        }
    }

    /// Returns whether the item is new.
    bool Add(const T& item) {
        if (this->Contains(item)) {
            return false;
        }
        this->Insert(item, item);
        return true;
    }
};

/// A map in the order of `OrderedSet`. Adding a key may move the values.
template <class Key, class Value>
class OrderedMap : public Detail::OrderedTable<Key, std::pair<Key, Value>> {
    using Table = Detail::OrderedTable<Key, std::pair<Key, Value>>;

public:
    using Table::begin;
    using Table::end;
    auto begin() { return typename Table::template Iterator<Table, std::pair<Key, Value>>(this, 0); }
    auto end() { return typename Table::template Iterator<Table, std::pair<Key, Value>>(this, Table::END); }

    /// Throws `DuplicateKeyException` if the key is taken.
    Value& Add(const Key& key, Value value) {
        if (this->Contains(key)) {
            throw DuplicateKeyException("The key is already in the map");
        }
        return this->Insert(key, {key, std::move(value)}).second;
    }

    /// The key's value, made empty if there is none yet.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : this->Insert(key, {key, Value()}).second;
    }

    const Value* Find(const Key& key) const {
        const auto* entry = this->FindEntry(key);
        return entry ? &entry->second : nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws `KeyNotFoundException` if the key is absent.
    const Value& At(const Key& key) const {
        const Value* value = Find(key);
        return value ? *value : throw KeyNotFoundException("The key is not in the map");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// A copy of the keys, to walk while the map changes.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : *this) {
            keys.push_back(entry.first);
        }
        return keys;
    }
};

} // namespace Engine
