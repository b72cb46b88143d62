#pragma once
// A keyed map that iterates in insertion order. Replacing the value of a present key keeps the
// key's place. Entries live in a deque, so references to values stay valid while the map grows.
//
// The index is one flat open-addressed table of entry positions, the keys read from the entries: a copy
// of the map copies it in one block, and a lookup walks a few adjacent slots instead of a chain of nodes.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::deque<Entry>::const_iterator;
    using iterator = typename std::deque<Entry>::iterator;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) = default;
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(const OrderedMap& other) = default;
    OrderedMap& operator=(OrderedMap&&) = default;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        slots_.clear();
    }

    bool contains(const K& key) const { return findPosition(key) != kNone; }

    const V* find(const K& key) const {
        const uint32_t position = findPosition(key);
        return position == kNone ? nullptr : &entries_[position].second;
    }
    V* find(const K& key) {
        const uint32_t position = findPosition(key);
        return position == kNone ? nullptr : &entries_[position].second;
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
        const uint32_t position = findPosition(key);
        if (position == kNone) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        reindexAfterErase(position);
        return true;
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }

    // The entry at a position in insertion order.
    const Entry& at(size_t position) const { return entries_.at(position); }

private:
    // A slot holds an entry's position and its key's hash, so that a probe compares keys only on a hash
    // match and growing never hashes a key again.
    struct Slot {
        uint32_t position;
        uint32_t hash;
    };
    static constexpr uint32_t kNone = UINT32_MAX;  // an empty slot's position

    // Fibonacci hashing: one multiplication spreads runs of integer ids (whose standard hash is the id
    // itself) over the whole table, and the slot is taken from the product's top bits.
    static uint32_t hashOf(const K& key) {
        return static_cast<uint32_t>((static_cast<uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ULL) >> 32);
    }
    size_t home(uint32_t hash) const { return (static_cast<uint64_t>(hash) * slots_.size()) >> 32; }
    size_t mask() const { return slots_.size() - 1; }

    uint32_t findPosition(const K& key) const {
        if (slots_.empty()) return kNone;
        const uint32_t hash = hashOf(key);
        for (size_t i = home(hash);; i = (i + 1) & mask()) {
            const Slot& slot = slots_[i];
            if (slot.position == kNone) return kNone;
            if (slot.hash == hash && entries_[slot.position].first == key) return slot.position;
        }
    }

    // Places a slot in a table known to hold no slot for its key and to have room.
    void place(Slot slot) {
        size_t i = home(slot.hash);
        while (slots_[i].position != kNone) i = (i + 1) & mask();
        slots_[i] = slot;
    }

    // Rebuilds the table at the given size from the slots it holds, dropping the erased position and
    // closing the gap behind it (kNone drops nothing).
    void rebuild(size_t capacity, uint32_t erased) {
        std::vector<Slot> old(capacity, Slot{kNone, 0});
        old.swap(slots_);
        for (Slot slot : old) {
            if (slot.position == kNone || slot.position == erased) continue;
            if (erased != kNone && slot.position > erased) --slot.position;
            place(slot);
        }
    }

    // At most three quarters full, so that probes stay short.
    void makeRoomForOneMore() {
        const size_t wanted = entries_.size() + 1;
        if (wanted * 4 <= slots_.size() * 3) return;
        size_t capacity = slots_.empty() ? 8 : slots_.size() * 2;
        while (wanted * 4 > capacity * 3) capacity *= 2;
        rebuild(capacity, kNone);
    }

    void reindexAfterErase(uint32_t erased) {
        if (entries_.empty()) {
            slots_.clear();
            return;
        }
        rebuild(slots_.size(), erased);
    }

    V& append(K key, V value) {
        makeRoomForOneMore();
        const uint32_t hash = hashOf(key);
        entries_.emplace_back(std::move(key), std::move(value));
        place(Slot{static_cast<uint32_t>(entries_.size() - 1), hash});
        return entries_.back().second;
    }

    std::deque<Entry> entries_;
    std::vector<Slot> slots_;  // empty, or a power of two in size
};
