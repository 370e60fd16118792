#pragma once
// A map held as two lists, the keys and the values, in insertion order: entry i is (key i,
// value i). Lookups are linear scans. On the wire it is a LIST of two nodes, the keys and the
// values.
//
// CounterMap is generic over the two list types, so one implementation serves both a map of
// fixed capacity that never allocates (StaticMap, over StaticVector) and a growable one (FastMap,
// over std::vector). `Name` is a tag with `static constexpr char value[]`, the map's name as its
// error messages give it.

#include <cstddef>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Quorvane/Communication/MapEntryIterator.h"
#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/WireReading.h"

namespace Quorvane {
namespace Communication {

namespace Detail {

template <class List, class = void> struct CanReserve : std::false_type {};
template <class List>
struct CanReserve<List, std::void_t<decltype(std::declval<List&>().reserve(std::size_t{}))>> : std::true_type {};

}  // namespace Detail

template <class KeyList, class ValueList, class Name> class CounterMap {
public:
    using Keys = KeyList;
    using Values = ValueList;
    using key_type = typename Keys::value_type;
    using mapped_type = typename Values::value_type;
    using const_iterator = MapEntryIterator<key_type, mapped_type>;

    CounterMap() = default;

    // The map's entries in ascending key order; entries beyond the capacity of a list raise
    // the list's error.
    CounterMap(std::map<key_type, mapped_type>&& entries) {
        if constexpr (Detail::CanReserve<Keys>::value && Detail::CanReserve<Values>::value) {
            keys_.reserve(entries.size());
            values_.reserve(entries.size());
        }
        for (auto& entry : entries) {
            keys_.push_back(entry.first);
            values_.push_back(std::move(entry.second));
        }
    }

    // The entries in the order given; a repeated key keeps its first position and its last value.
    CounterMap(std::initializer_list<std::pair<key_type, mapped_type>> entries) {
        for (const auto& entry : entries) (*this)[entry.first] = entry.second;
    }

    // Two lists of equal length; lists of different lengths raise std::runtime_error, with the
    // text of any other map read from the wire.
    CounterMap(Keys keys, Values values) : keys_(std::move(keys)), values_(std::move(values)) {
        if (keys_.size() != values_.size()) {
            throw std::runtime_error("Deserialization failed for std::map: number of keys != number of values.");
        }
    }

    // Only for lists of fixed capacity.
    template <class L = Keys> static constexpr auto capacity() noexcept -> decltype(L::capacity()) {
        return L::capacity();
    }
    std::size_t size() const noexcept { return keys_.size(); }
    bool empty() const noexcept { return keys_.empty(); }

    const Keys& keys() const noexcept { return keys_; }
    const Values& values() const noexcept { return values_; }

    // The value of `key`; a missing key is appended with the value 0. When the key list cannot
    // take one more key, its push_back raises before the map changes.
    mapped_type& operator[](const key_type& key) {
        const std::size_t i = indexOf(key);
        if (i < size()) return values_[i];
        keys_.push_back(key);
        values_.push_back(mapped_type{});
        return values_[i];
    }

    bool contains(const key_type& key) const { return indexOf(key) < size(); }

    // The value of `key`, or nullptr when the map has no such entry.
    const mapped_type* find(const key_type& key) const {
        const std::size_t i = indexOf(key);
        return i < size() ? &values_[i] : nullptr;
    }

    // The value of `key`; a missing key raises std::out_of_range.
    const mapped_type& at(const key_type& key) const {
        if (const mapped_type* value = find(key)) return *value;
        throw std::out_of_range(std::string(Name::value) + "::at: no such key.");
    }

    const_iterator begin() const noexcept { return {keys_.data(), values_.data()}; }
    const_iterator end() const noexcept { return {keys_.data() + keys_.size(), values_.data() + values_.size()}; }

    void clear() noexcept {
        keys_.clear();
        values_.clear();
    }

    friend bool operator==(const CounterMap& a, const CounterMap& b) {
        return a.keys_ == b.keys_ && a.values_ == b.values_;
    }
    friend bool operator!=(const CounterMap& a, const CounterMap& b) { return !(a == b); }

private:
    // The wire reader fills the two lists in place.
    friend struct RPC::WireCodec<CounterMap>;

    std::size_t indexOf(const key_type& key) const {
        std::size_t i = 0;
        while (i < keys_.size() && !(keys_[i] == key)) ++i;
        return i;
    }

    Keys keys_;
    Values values_;
};

}  // namespace Communication

namespace RPC {

template <class Keys, class Values, class Name> struct Codec<Communication::CounterMap<Keys, Values, Name>> {
    using Map = Communication::CounterMap<Keys, Values, Name>;

    static RecursiveAttribute pack(const Map& m) { return Detail::PackStruct(m.keys(), m.values()); }

    // Strict: both lists must be present, each within its list's capacity, and of equal length.
    // The target changes only on success.
    static void unpack(const RecursiveAttribute& node, Map& m) {
        std::tuple<Keys, Values> lists;
        Codec<std::tuple<Keys, Values>>::unpack(node, lists);
        m = Map(std::move(std::get<0>(lists)), std::move(std::get<1>(lists)));
    }
};

template <class Keys, class Values, class Name> struct WireCodec<Communication::CounterMap<Keys, Values, Name>> {
    using Map = Communication::CounterMap<Keys, Values, Name>;

    // Both lists read straight into the map (a batch reads maps by the hundred thousand).
    static bool read(const Wire::Node& node, Map& m) {
        m.clear();  // list readers that append find them empty
        return Detail::WireReadList(node, std::tie(m.keys_, m.values_), true) && m.keys_.size() == m.values_.size();
    }
};

}  // namespace RPC
}  // namespace Quorvane
