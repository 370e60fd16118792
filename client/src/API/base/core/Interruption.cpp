/*
 * Splits long waits into short sleeps with a call to the installed check between them, so an
 * exception from the check ends the wait.
 */
#include "core/Interruption.h"

#include <atomic>
#include <thread>

namespace API {
namespace {

std::atomic<InterruptionCheck> sCheck{nullptr};

}  // namespace

InterruptionCheck SetInterruptionCheck(InterruptionCheck check) noexcept { return sCheck.exchange(check); }

void CheckInterruption() {
    // Loaded once, so a concurrent change to null cannot come between test and call.
    if (InterruptionCheck check = sCheck.load()) check();
}

void SleepUntil(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        CheckInterruption();
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return;
        const auto left = deadline - now;
        // With 250 ms left, the sleeps are about 100, 100 and 50 ms.
        std::this_thread::sleep_for(left < InterruptionSlice ? left : std::chrono::steady_clock::duration(InterruptionSlice));
    }
}

void InterruptibleSleep(long long nanoseconds) {
    if (nanoseconds <= 0) return;
    SleepUntil(std::chrono::steady_clock::now() + std::chrono::nanoseconds(nanoseconds));
}

}  // namespace API
