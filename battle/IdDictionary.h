#pragma once
// The director's dictionaries of battle objects by id: they own their objects, enumerate in insertion
// order, find by id in constant time, and take objects added while they are being walked by index.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T>
class IdDictionary {
public:
    T* add(std::unique_ptr<T> object) {
        T* raw = object.get();
        index_[raw->id] = items_.size();
        items_.push_back(std::move(object));
        return raw;
    }

    T* find(int64_t id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : items_[it->second].get();
    }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // By position in insertion order; walk with an index so that additions during the walk are safe.
    T* at(std::size_t i) const { return items_[i].get(); }

    // Drops every listed id, keeping the order of the rest.
    void remove(const std::vector<int64_t>& ids) {
        if (ids.empty()) return;
        std::vector<std::unique_ptr<T>> dropped;
        for (int64_t id : ids) {
            auto it = index_.find(id);
            if (it == index_.end()) continue;
            dropped.push_back(std::move(items_[it->second]));
            index_.erase(it);
        }
        compact();
    }

    // Hands every object out, leaving the dictionary empty.
    std::vector<std::unique_ptr<T>> takeAll() {
        index_.clear();
        return std::exchange(items_, {});
    }

private:
    void compact() {
        std::size_t out = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]) continue;
            if (out != i) items_[out] = std::move(items_[i]);
            index_[items_[out]->id] = out;
            ++out;
        }
        items_.resize(out);
    }

    std::vector<std::unique_ptr<T>> items_;
    std::unordered_map<int64_t, std::size_t> index_;
};
