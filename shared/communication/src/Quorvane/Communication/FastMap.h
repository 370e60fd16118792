#pragma once
// A growable counter map held as two std::vectors, the keys and the values. See CounterMap.h for
// its behaviour and wire form.

#include <vector>

#include "Quorvane/Communication/CounterMap.h"

namespace Quorvane {
namespace Communication {

struct FastMapName {
    static constexpr char value[] = "FastMap";
};

template <class K, class V> using FastMap = CounterMap<std::vector<K>, std::vector<V>, FastMapName>;

}  // namespace Communication
}  // namespace Quorvane
