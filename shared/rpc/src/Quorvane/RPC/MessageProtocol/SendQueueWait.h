#pragma once
// The wait until the peer has every byte written on a socket, which a close and a reset share:
// closing or resetting earlier would drop what the socket has not delivered yet. One look tells
// whether the socket's send queue is empty; while it is not, the next look comes after a delay
// that doubles from a first one to at most 50 ms, so that a quick peer is seen at once and a slow
// one costs one look every 50 ms.

#include <algorithm>
#include <chrono>

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

// True once the peer has acknowledged every byte written on `fd`; true as well when the system
// cannot tell (the descriptor is closed or no socket).
bool SendQueueEmpty(int fd);

class SendQueueWait {
public:
    static constexpr std::chrono::milliseconds LongestDelay{50};

    explicit SendQueueWait(std::chrono::milliseconds first = std::chrono::milliseconds(1)) : next_(first) {}

    // The delay before the next look: `first`, then twice the one before, at most LongestDelay.
    std::chrono::milliseconds nextDelay() {
        const std::chrono::milliseconds delay = next_;
        next_ = std::min(next_ * 2, LongestDelay);
        return delay;
    }

private:
    std::chrono::milliseconds next_;
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
