/*
 * Keeps entries in a linked list, which sets the order, and a hash index from each key to its list
 * node, which makes lookup fast. Insertions go through `try_emplace`, which appends to the list
 * and then records the node. Each key must stand in both containers, so every change updates the
 * two together. List nodes do not move when others come or go, and the stored iterators rely on
 * that.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace Engine {

/// A hash map that iterates in order of insertion. Replacing a value keeps its place; references stay valid until
/// their own entry is erased.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // A repeated key takes the later value but keeps its first place.
        for (const auto& [key, value] : entries) insert_or_assign(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        // Inserted afresh, because a copied index would hold iterators into the other map's list.
        for (const auto& [key, value] : other) try_emplace(key, value);
    }
    // Moving a list hands over its nodes, so the moved index still points at the right entries.
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taking `other` by value serves copy and move alike, and makes assigning a map to itself
    // harmless.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool contains(const Key& key) const { return _index.contains(key); }
    iterator find(const Key& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : const_iterator(found->second);
    }
    /// The value of `key`, or null.
    Value* TryGet(const Key& key) {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* TryGet(const Key& key) const {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    // Throws `std::out_of_range` for an absent key.
    Value& at(const Key& key) { return _index.at(key)->second; }
    const Value& at(const Key& key) const { return _index.at(key)->second; }
    // An absent key is added at the end with a value-initialized value, so a mere read can grow
    // the map.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... arguments) {
        // For a key already present the arguments are left untouched, not moved from.
        if (const auto found = find(key); found != end()) return {found, false};
        // Builds key and value inside the node, so `Value` need be neither copyable nor movable
        // here.
        const auto added = _entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Args>(arguments)...));
        _index.emplace(key, added);
        return {added, true};
    }
    void insert_or_assign(const Key& key, Value value) {
        if (Value* existing = TryGet(key)) {
            *existing = std::move(value);
        } else {
            try_emplace(key, std::move(value));
        }
    }
    iterator erase(const_iterator position) {
        // The index goes first, since `position->first` lives in the node that the next line
        // destroys.
        _index.erase(position->first);
        return _entries.erase(position);
    }
    bool erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return false;
        erase(found);
        return true;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

private:
    // A list rather than a vector, whose growth would invalidate the iterators in `_index`.
    std::list<value_type> _entries;
    std::unordered_map<Key, iterator, Hash> _index;
};

}  // namespace Engine
