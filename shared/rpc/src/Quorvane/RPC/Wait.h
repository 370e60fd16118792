#pragma once
// The blocking waits of the library. A caller that waits for a reply, for a connection or for a
// close wakes at least every WaitSlice and runs the process-wide wait check, so that its owner
// (an interpreter with signal handlers, for example) can end the wait: a check that raises
// abandons the wait and its exception reaches the caller. The check runs on the waiting thread
// only; a request whose wait was abandoned stays on its connection, and its late reply is
// dropped when it comes.
//
//     Quorvane::RPC::SetWaitCheck([] { if (Interrupted()) throw MyInterrupt(); });

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>

namespace Quorvane {
namespace RPC {

using WaitCheck = void (*)();

// The longest a blocking wait sleeps between two runs of the check.
constexpr std::chrono::milliseconds WaitSlice{50};

// Installs the check (null: none) and returns the previous one. Any thread.
WaitCheck SetWaitCheck(WaitCheck check) noexcept;

// Runs the installed check, if any; whatever it raises leaves.
void RunWaitCheck();

namespace Detail {

// Waits until `pending` is ready or `deadline` has passed, running the check between slices.
template <class T, class Clock, class Duration>
std::future_status WaitUntil(const std::future<T>& pending, const std::chrono::time_point<Clock, Duration>& deadline) {
    for (;;) {
        const auto now = Clock::now();
        if (now >= deadline) return pending.wait_for(std::chrono::seconds(0));
        const auto slice = std::min<typename Clock::duration>(deadline - now, WaitSlice);
        if (pending.wait_for(slice) == std::future_status::ready) return std::future_status::ready;
        RunWaitCheck();
    }
}

// Waits until `pending` is ready, running the check between slices.
template <class T> void Wait(const std::future<T>& pending) {
    while (pending.wait_for(WaitSlice) != std::future_status::ready) RunWaitCheck();
}

}  // namespace Detail
}  // namespace RPC
}  // namespace Quorvane
