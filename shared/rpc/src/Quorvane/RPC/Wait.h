#pragma once
// The blocking waits of the library. A caller that waits for a reply, for a connection or for a
// close wakes at least every WaitSlice and runs the process-wide wait check, so that its owner
// (an interpreter with signal handlers, for example) can end the wait: a check that raises
// abandons the wait and its exception reaches the caller. The check runs on the waiting thread
// only; the reply of a request whose wait was abandoned is left as the request said (WhenLate,
// LateReply.h).
//
// A call that spends its time in many short steps (quick requests one after another, a long
// tear-down) never waits long in one piece; it polls the check between its steps
// (PollWaitCheck), which runs it when the thread's last run is PollSlice old or older. Every
// wait polls before it begins, also one whose reply is in already (PendingReply), and every
// request whose caller waits for it on its thread (Request's waitsHere) polls before it is sent,
// so the check runs at least every WaitSlice of a call's time as long as no single step between
// two polls takes longer than WaitSlice - PollSlice.
//
//     Quorvane::RPC::SetWaitCheck([] { if (Interrupted()) throw MyInterrupt(); });

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace Quorvane {
namespace RPC {

using WaitCheck = void (*)();

// The longest a blocking wait sleeps between two runs of the check.
constexpr std::chrono::milliseconds WaitSlice{50};

// Installs the check (null: none) and returns the previous one. Any thread.
WaitCheck SetWaitCheck(WaitCheck check) noexcept;

// The age of the thread's last check run from which PollWaitCheck runs it again.
constexpr std::chrono::milliseconds PollSlice{10};

// Runs the installed check, if any; whatever it raises leaves.
void RunWaitCheck();

// Runs the check when this thread has not run it for PollSlice or longer (or never); whatever it
// raises leaves. Only where the caller may leave by an exception: between steps of a call, never
// inside a release that must complete.
void PollWaitCheck();

namespace Detail {

// How long a waiter looks for a reply without sleeping (SpinUntil).
constexpr std::chrono::microseconds SpinSlice{50};

// True as soon as `ready()` is, false once SpinSlice has passed, without sleeping: a sleeping
// waiter costs a wake-up on both threads, which is a large part of a round trip on a fast
// connection. It yields between rounds, so that on a machine with few cores the threads that
// bring the reply can run.
template <class Ready> bool SpinUntil(Ready&& ready) {
    const auto until = std::chrono::steady_clock::now() + SpinSlice;
    do {
        for (int i = 0; i < 64; ++i) {
            if (ready()) return true;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
        std::this_thread::yield();
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

// Waits until `pending` is ready or `deadline` has passed, running the check between slices.
template <class T, class Clock, class Duration>
std::future_status WaitUntil(const std::future<T>& pending, const std::chrono::time_point<Clock, Duration>& deadline) {
    PollWaitCheck();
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
    PollWaitCheck();
    while (pending.wait_for(WaitSlice) != std::future_status::ready) RunWaitCheck();
}

}  // namespace Detail
}  // namespace RPC
}  // namespace Quorvane
