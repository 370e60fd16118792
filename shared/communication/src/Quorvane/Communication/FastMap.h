#pragma once
// A growable map held as two std::vectors, the keys and the values, in insertion order:
// entry i is (key i, value i). Lookups are linear scans. On the wire it is a LIST of two nodes,
// the keys and the values.

#include <cstddef>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Quorvane/Communication/MapEntryIterator.h"
#include "Quorvane/RPC/Pack.h"

namespace Quorvane {
namespace Communication {

template <class K, class V> class FastMap {
public:
    using key_type = K;
    using mapped_type = V;
    using Keys = std::vector<K>;
    using Values = std::vector<V>;
    using const_iterator = MapEntryIterator<K, V>;

    FastMap() = default;

    // The map's entries in ascending key order.
    FastMap(std::map<K, V>&& entries) {
        keys_.reserve(entries.size());
        values_.reserve(entries.size());
        for (auto& entry : entries) {
            keys_.push_back(entry.first);
            values_.push_back(std::move(entry.second));
        }
    }

    // The entries in the order given; a repeated key keeps its first position and its last value.
    FastMap(std::initializer_list<std::pair<K, V>> entries) {
        for (const auto& entry : entries) (*this)[entry.first] = entry.second;
    }

    // Two lists of equal length; lists of different lengths raise std::runtime_error.
    FastMap(Keys keys, Values values) : keys_(std::move(keys)), values_(std::move(values)) {
        if (keys_.size() != values_.size()) {
            throw std::runtime_error("Deserialization failed for FastMap: number of keys != number of values.");
        }
    }

    std::size_t size() const noexcept { return keys_.size(); }
    bool empty() const noexcept { return keys_.empty(); }

    const Keys& keys() const noexcept { return keys_; }
    const Values& values() const noexcept { return values_; }

    // The value of `key`; a missing key is appended with the value 0.
    V& operator[](const K& key) {
        const std::size_t i = indexOf(key);
        if (i < size()) return values_[i];
        keys_.push_back(key);
        values_.push_back(V{});
        return values_.back();
    }

    bool contains(const K& key) const { return indexOf(key) < size(); }

    // The value of `key`, or nullptr when the map has no such entry.
    const V* find(const K& key) const {
        const std::size_t i = indexOf(key);
        return i < size() ? &values_[i] : nullptr;
    }

    // The value of `key`; a missing key raises std::out_of_range.
    const V& at(const K& key) const {
        if (const V* value = find(key)) return *value;
        throw std::out_of_range("FastMap::at: no such key.");
    }

    const_iterator begin() const noexcept { return {keys_.data(), values_.data()}; }
    const_iterator end() const noexcept { return {keys_.data() + keys_.size(), values_.data() + values_.size()}; }

    void clear() noexcept {
        keys_.clear();
        values_.clear();
    }

    friend bool operator==(const FastMap& a, const FastMap& b) { return a.keys_ == b.keys_ && a.values_ == b.values_; }
    friend bool operator!=(const FastMap& a, const FastMap& b) { return !(a == b); }

private:
    std::size_t indexOf(const K& key) const {
        std::size_t i = 0;
        while (i < keys_.size() && !(keys_[i] == key)) ++i;
        return i;
    }

    Keys keys_;
    Values values_;
};

}  // namespace Communication

namespace RPC {

template <class K, class V> struct Codec<Communication::FastMap<K, V>> {
    using Map = Communication::FastMap<K, V>;

    static RecursiveAttribute pack(const Map& m) { return Detail::PackStruct(m.keys(), m.values()); }

    // Strict: both lists must be present and of equal length.
    static void unpack(const RecursiveAttribute& node, Map& m) {
        std::pair<typename Map::Keys, typename Map::Values> lists;
        Codec<std::pair<typename Map::Keys, typename Map::Values>>::unpack(node, lists);
        m = Map(std::move(lists.first), std::move(lists.second));
    }
};

}  // namespace RPC
}  // namespace Quorvane
