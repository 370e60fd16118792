#pragma once
// Watches the read buffers of messages grow (MessageProtocol::SetGrowthProbe): the largest size
// asked for, the most asked for beyond the bytes that a test has sent, and a limit above which
// growth fails as a failed allocation would.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "Quorvane/RPC/MessageProtocol/Message.h"

namespace GrowthProbes {

inline std::atomic<std::size_t> largest{0};      // the largest size asked for (RecordGrowth)
inline std::atomic<std::size_t> limit{SIZE_MAX};  // sizes above it are refused (RecordGrowth)
inline std::atomic<std::size_t> sent{0};          // counted by the test before the bytes go out
inline std::atomic<std::size_t> largestLead{0};   // the most asked for beyond `sent` (RecordLead)

inline void RaiseTo(std::atomic<std::size_t>& most, std::size_t value) {
    std::size_t seen = most.load();
    while (value > seen && !most.compare_exchange_weak(seen, value)) {
    }
}

inline bool RecordGrowth(std::size_t size) {
    RaiseTo(largest, size);
    return size <= limit.load();
}

inline bool RecordLead(std::size_t size) {
    const std::size_t before = sent.load();
    RaiseTo(largestLead, size > before ? size - before : 0);
    return true;
}

// Installs `probe` with every figure reset, until remove() or the end of its scope.
class Installed {
public:
    explicit Installed(Quorvane::RPC::MessageProtocol::GrowthProbe probe, std::size_t limitBytes = SIZE_MAX) {
        largest = 0;
        limit = limitBytes;
        sent = 0;
        largestLead = 0;
        previous_ = Quorvane::RPC::MessageProtocol::SetGrowthProbe(probe);
    }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
    ~Installed() { remove(); }
    void remove() {
        if (installed_) Quorvane::RPC::MessageProtocol::SetGrowthProbe(previous_);
        installed_ = false;
    }

private:
    Quorvane::RPC::MessageProtocol::GrowthProbe previous_ = nullptr;
    bool installed_ = true;
};

}  // namespace GrowthProbes
