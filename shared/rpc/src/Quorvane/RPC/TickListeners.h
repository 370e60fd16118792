#pragma once
// Ticking a set of listeners that the listeners themselves may change while being ticked.

#include <unordered_set>
#include <vector>

#include "Quorvane/RPC/TimerTickListener.h"

namespace Quorvane {
namespace RPC {

using TickListenerSet = std::unordered_set<TimerTickListener*>;

// Calls each listener of the set once. A listener that an earlier call of the round removed is
// skipped (it may be gone already); one added during the round waits for the next round.
inline void TickAll(const TickListenerSet& listeners) {
    if (listeners.empty()) return;
    if (listeners.size() == 1) {
        (*listeners.begin())->onTimerTick();
        return;
    }
    const std::vector<TimerTickListener*> round(listeners.begin(), listeners.end());
    for (TimerTickListener* listener : round) {
        if (listeners.count(listener) != 0) listener->onTimerTick();
    }
}

}  // namespace RPC
}  // namespace Quorvane
