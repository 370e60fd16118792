/*
 * Computes response deadlines and waits for a reply in slices, with an interruption check before
 * each slice. Callers reach the clock through one atomic pointer, whose null value stands for the
 * built-in steady clock.
 */
#include "coordination/ResponseClock.h"

#include <atomic>

#include "core/Interruption.h"

namespace API {
namespace Detail {
namespace {

ResponseClock sSteadyClock;
std::atomic<ResponseClock*> sClock{nullptr};

}  // namespace

ResponseClock::time_point ResponseClock::now() const { return std::chrono::steady_clock::now(); }

bool ResponseClock::waitUntil(const ReadyWithin& ready, time_point deadline) {
    for (;;) {
        CheckInterruption();
        const time_point current = now();
        // At the deadline the reply is looked for once more without waiting, so one that has just
        // arrived still counts. A time-out of 0, whose deadline is the current time, therefore
        // still polls once.
        if (current >= deadline) return ready(duration::zero());
        const duration left = deadline - current;
        if (ready(left < InterruptionSlice ? left : duration(InterruptionSlice))) return true;
    }
}

ResponseClock& CurrentResponseClock() {
    ResponseClock* clock = sClock.load();
    return clock != nullptr ? *clock : sSteadyClock;
}

ResponseClock* InstallResponseClock(ResponseClock* clock) noexcept { return sClock.exchange(clock); }

ResponseClock::time_point ResponseDeadline(ResponseClock::time_point now, long long timeoutMs) {
    using time_point = ResponseClock::time_point;
    if (timeoutMs <= 0) return now;
    // Headroom from a time at or after the clock's zero, so that the subtraction cannot overflow.
    const time_point from = now < time_point() ? time_point() : now;
    const auto headroom = std::chrono::duration_cast<std::chrono::milliseconds>(time_point::max() - from);
    // A time-out that reaches the headroom is capped at the largest time, because the addition
    // below would overflow.
    if (timeoutMs >= headroom.count()) return time_point::max();
    return now + std::chrono::milliseconds(timeoutMs);
}

}  // namespace Detail
}  // namespace API
