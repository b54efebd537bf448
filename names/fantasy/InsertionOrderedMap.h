#pragma once
// A map that remembers the order in which keys were first added (the order the Markov tables
// must keep for their weighted choices). Lookups are hashed; iteration is in insertion order.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zg::RandomGenerator::Scripts {

template <class K, class V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    void reserve(std::size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }
    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + it->second;
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + it->second;
    }
    // Adds the key when absent; returns its entry either way.
    std::pair<iterator, bool> emplace(const K& key, V value) {
        if (auto it = find(key); it != end()) return {it, false};
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return {entries_.end() - 1, true};
    }
    V& operator[](const K& key) { return emplace(key, V{}).first->second; }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace zg::RandomGenerator::Scripts
