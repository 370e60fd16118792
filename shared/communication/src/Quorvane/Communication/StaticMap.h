#pragma once
// A counter map of fixed capacity N held inline as two StaticVectors, the keys and the values;
// it never allocates. Adding a key to a full map, or unpacking more than N entries, raises
// std::runtime_error. See CounterMap.h for its behaviour and wire form.

#include <cstddef>

#include "Quorvane/Communication/CounterMap.h"
#include "Quorvane/Communication/StaticVector.h"

namespace Quorvane {
namespace Communication {

struct StaticMapName {
    static constexpr char value[] = "StaticMap";
};

template <class K, class V, std::size_t N>
using StaticMap = CounterMap<StaticVector<K, N>, StaticVector<V, N>, StaticMapName>;

}  // namespace Communication
}  // namespace Quorvane
