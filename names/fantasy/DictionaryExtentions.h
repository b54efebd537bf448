#pragma once
// AddOrUpdate for maps: replace a present key's value by update(old value), or add `value`.
// Works with the standard maps and with InsertionOrderedMap.
#include <utility>

namespace zg::RandomGenerator::Scripts::DictionaryExtentions {

template <class Map, class Key, class Value, class Update>
void AddOrUpdate(Map& dict, const Key& key, Value value, Update update) {
    auto it = dict.find(key);
    if (it != dict.end())
        it->second = update(it->second);
    else
        dict.emplace(key, std::move(value));
}

}  // namespace zg::RandomGenerator::Scripts::DictionaryExtentions
