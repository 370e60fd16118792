#include "Quorvane/RPC/Wait.h"

namespace Quorvane {
namespace RPC {
namespace {

std::atomic<WaitCheck> sCheck{nullptr};

// When the check last ran on this thread (the clock's epoch: never).
thread_local std::chrono::steady_clock::time_point tLastRun{};

}  // namespace

WaitCheck SetWaitCheck(WaitCheck check) noexcept { return sCheck.exchange(check); }

void RunWaitCheck() {
    const WaitCheck check = sCheck.load(std::memory_order_acquire);
    if (check == nullptr) return;
    tLastRun = std::chrono::steady_clock::now();
    check();
}

void PollWaitCheck() {
    if (sCheck.load(std::memory_order_acquire) == nullptr) return;
    if (std::chrono::steady_clock::now() - tLastRun < PollSlice) return;
    RunWaitCheck();
}

}  // namespace RPC
}  // namespace Quorvane
