#pragma once
// A map of fixed capacity N held inline as two StaticVectors, the keys and the values, in
// insertion order: entry i is (key i, value i). Lookups are linear scans. On the wire it is a
// LIST of two nodes, the keys and the values.

#include <cstddef>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "Quorvane/Communication/MapEntryIterator.h"
#include "Quorvane/Communication/StaticVector.h"
#include "Quorvane/RPC/Pack.h"

namespace Quorvane {
namespace Communication {

template <class K, class V, std::size_t N> class StaticMap {
public:
    using key_type = K;
    using mapped_type = V;
    using Keys = StaticVector<K, N>;
    using Values = StaticVector<V, N>;
    using const_iterator = MapEntryIterator<K, V>;

    StaticMap() = default;

    // The map's entries in ascending key order; more than N entries raise std::runtime_error.
    StaticMap(std::map<K, V>&& entries) {
        for (const auto& entry : entries) {
            keys_.push_back(entry.first);
            values_.push_back(entry.second);
        }
    }

    // The entries in the order given; a repeated key keeps its first position and its last value.
    StaticMap(std::initializer_list<std::pair<K, V>> entries) {
        for (const auto& entry : entries) (*this)[entry.first] = entry.second;
    }

    // Two lists of equal length; lists of different lengths raise std::runtime_error.
    StaticMap(Keys keys, Values values) : keys_(std::move(keys)), values_(std::move(values)) {
        if (keys_.size() != values_.size()) {
            throw std::runtime_error("Deserialization failed for StaticMap: number of keys != number of values.");
        }
    }

    static constexpr std::size_t capacity() noexcept { return N; }
    std::size_t size() const noexcept { return keys_.size(); }
    bool empty() const noexcept { return keys_.empty(); }

    const Keys& keys() const noexcept { return keys_; }
    const Values& values() const noexcept { return values_; }

    // The value of `key`; a missing key is appended with the value 0. A new key in a full map
    // raises std::runtime_error.
    V& operator[](const K& key) {
        const std::size_t i = indexOf(key);
        if (i < size()) return values_[i];
        if (keys_.full()) throw std::runtime_error("StaticVector Capacity exceeded.");
        keys_.push_back(key);
        values_.push_back(V{});
        return values_[i];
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
        throw std::out_of_range("StaticMap::at: no such key.");
    }

    const_iterator begin() const noexcept { return {keys_.begin(), values_.begin()}; }
    const_iterator end() const noexcept { return {keys_.end(), values_.begin() + values_.size()}; }

    void clear() noexcept {
        keys_.clear();
        values_.clear();
    }

    friend bool operator==(const StaticMap& a, const StaticMap& b) {
        return a.keys_ == b.keys_ && a.values_ == b.values_;
    }
    friend bool operator!=(const StaticMap& a, const StaticMap& b) { return !(a == b); }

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

template <class K, class V, std::size_t N> struct Codec<Communication::StaticMap<K, V, N>> {
    using Map = Communication::StaticMap<K, V, N>;

    static RecursiveAttribute pack(const Map& m) { return Detail::PackStruct(m.keys(), m.values()); }

    // Strict: both lists must be present, hold at most N elements each and be of equal length.
    static void unpack(const RecursiveAttribute& node, Map& m) {
        std::tuple<typename Map::Keys, typename Map::Values> lists;
        Codec<std::tuple<typename Map::Keys, typename Map::Values>>::unpack(node, lists);
        m = Map(std::get<0>(lists), std::get<1>(lists));
    }
};

}  // namespace RPC
}  // namespace Quorvane
