#pragma once
// A keyed map that iterates in insertion order. Replacing the value of a present key keeps the
// key's place. Entries live in a deque, so references to values stay valid while the map grows.

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::deque<Entry>::const_iterator;
    using iterator = typename std::deque<Entry>::iterator;

    OrderedMap() = default;
    // A copy's positions are the original's, so its index is copied rather than rebuilt (half the cost).
    OrderedMap(const OrderedMap& other) = default;
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(const OrderedMap& other) = default;
    OrderedMap& operator=(OrderedMap&&) = default;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    bool contains(const K& key) const { return index_.count(key) != 0; }

    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // Appends a new key; a present key is left untouched and false is returned.
    bool add(K key, V value) {
        if (contains(key)) return false;
        append(std::move(key), std::move(value));
        return true;
    }

    // Sets the value: a present key is replaced in its place, a new key goes last.
    V& set(K key, V value) {
        if (V* present = find(key)) {
            *present = std::move(value);
            return *present;
        }
        return append(std::move(key), std::move(value));
    }

    // The value of the key, appending a default-made value first when the key is new.
    V& getOrAdd(const K& key) {
        if (V* present = find(key)) return *present;
        return append(key, V{});
    }

    // Removes a key; the entries after it close the gap and keep their order.
    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        reindex();
        return true;
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }

    // The entry at a position in insertion order.
    const Entry& at(size_t position) const { return entries_.at(position); }

private:
    V& append(K key, V value) {
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
        return entries_.back().second;
    }
    void reindex() {
        index_.clear();
        index_.reserve(entries_.size());
        for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }

    std::deque<Entry> entries_;
    std::unordered_map<K, size_t> index_;
};
