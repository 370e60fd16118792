#include "Quorvane/RPC/Wait.h"

namespace Quorvane {
namespace RPC {
namespace {

std::atomic<WaitCheck> sCheck{nullptr};

}  // namespace

WaitCheck SetWaitCheck(WaitCheck check) noexcept { return sCheck.exchange(check); }

void RunWaitCheck() {
    if (const WaitCheck check = sCheck.load(std::memory_order_acquire)) check();
}

}  // namespace RPC
}  // namespace Quorvane
