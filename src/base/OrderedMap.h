// A map that keeps its entries in the order they were added, for places where that order is behaviour.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

/// Has the standard maps' interface. Look-up is linear, and adding or erasing invalidates references.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // Goes through `emplace`, so of two entries with the same key the first one wins.
        for (const auto& [key, value] : entries) emplace(key, value);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    template <class Like>
    iterator find(const Like& key) {
        // An absent key has the index `size()`, which makes this `end()`.
        return begin() + IndexOf(key);
    }
    template <class Like>
    const_iterator find(const Like& key) const {
        return begin() + IndexOf(key);
    }
    template <class Like>
    bool contains(const Like& key) const {
        return find(key) != end();
    }

    // An absent key gives an index one past the last entry, and the vector's own range check then
    // throws `std::out_of_range`.
    Value& at(const Key& key) { return _entries.at(IndexOf(key)).second; }
    const Value& at(const Key& key) const { return _entries.at(IndexOf(key)).second; }
    // An absent key is appended with a value built from no arguments, so even a read through this
    // can add an entry and invalidate references.
    Value& operator[](const Key& key) { return emplace(key).first->second; }

    /// Does nothing when the key is there.
    template <class... Arguments>
    std::pair<iterator, bool> emplace(Key key, Arguments&&... arguments) {
        if (const auto found = find(key); found != end()) return {found, false};
        // Builds key and value in place from separate argument lists, so the value may take any
        // number of arguments, or none, and need not be moved in.
        _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                              std::forward_as_tuple(std::forward<Arguments>(arguments)...));
        return {end() - 1, true};
    }

    /// A key that is there keeps its place.
    void insert_or_assign(Key key, Value value) {
        if (const auto found = find(key); found != end()) {
            found->second = std::move(value);
        } else {
            _entries.emplace_back(std::move(key), std::move(value));
        }
    }

    // Later entries move up by one to keep the order. Returns the position after the erased entry,
    // from which a loop that erases must go on.
    iterator erase(const_iterator position) { return _entries.erase(position); }
    std::size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return 0;
        _entries.erase(found);
        return 1;
    }
    void clear() { _entries.clear(); }

    // Order counts: the same entries added in a different order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    template <class Like>
    std::ptrdiff_t IndexOf(const Like& key) const {
        // Needs only `==` between the stored key and `key`, so a string key can be looked up by a
        // `string_view` without making a string. Gives `size()` when nothing matches, on which
        // `find` and `at` rely.
        return std::ranges::find_if(_entries, [&](const value_type& entry) { return entry.first == key; }) - begin();
    }

    // The key is not const, because the vector has to move entries when it erases. Changing one
    // through an iterator skips the check for duplicates.
    std::vector<value_type> _entries;
};
