#pragma once
// Iteration over a map held as two parallel arrays: entry i is (key i, value i).

#include <cstddef>
#include <iterator>

namespace Quorvane {
namespace Communication {

// One entry of a counter map, referring into the map's key and value storage.
template <class K, class V> struct MapEntry {
    using First = K;
    using Second = V;
    const K& first;
    const V& second;
};

template <class K, class V> class MapEntryIterator {
public:
    using First = K;
    using Second = V;
    using iterator_category = std::input_iterator_tag;
    using value_type = MapEntry<K, V>;
    using reference = MapEntry<K, V>;
    using difference_type = std::ptrdiff_t;

    struct pointer {
        MapEntry<K, V> entry;
        const MapEntry<K, V>* operator->() const { return &entry; }
    };

    MapEntryIterator() = default;
    MapEntryIterator(const K* key, const V* value) : key_(key), value_(value) {}

    reference operator*() const { return {*key_, *value_}; }
    pointer operator->() const { return {{*key_, *value_}}; }

    MapEntryIterator& operator++() {
        ++key_;
        ++value_;
        return *this;
    }
    MapEntryIterator operator++(int) {
        MapEntryIterator old = *this;
        ++*this;
        return old;
    }

    friend bool operator==(const MapEntryIterator& a, const MapEntryIterator& b) { return a.key_ == b.key_; }
    friend bool operator!=(const MapEntryIterator& a, const MapEntryIterator& b) { return a.key_ != b.key_; }

private:
    const K* key_ = nullptr;
    const V* value_ = nullptr;
};

}  // namespace Communication
}  // namespace Quorvane
