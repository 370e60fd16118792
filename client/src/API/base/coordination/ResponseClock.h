#pragma once
// The clock of an endpoint agent's response time-outs: the steady clock, waited on in slices so
// that the caller can interrupt the wait (core/Interruption.h). Tests install a clock of their
// own, so that a time-out needs no real wait.

#include <chrono>
#include <functional>

namespace API {
namespace Detail {

class ResponseClock {
public:
    using time_point = std::chrono::steady_clock::time_point;
    using duration = std::chrono::steady_clock::duration;
    // Tells whether the awaited reply is there, waiting for it at most the given time.
    using ReadyWithin = std::function<bool(duration)>;

    virtual ~ResponseClock() = default;

    virtual time_point now() const;
    // Waits until the reply is there (true) or `deadline` has passed (false).
    virtual bool waitUntil(const ReadyWithin& ready, time_point deadline);
};

// The installed clock: the steady one unless another was installed.
ResponseClock& CurrentResponseClock();
// Installs `clock` (null: the steady one) and returns the one installed before; the caller keeps
// ownership and removes its clock before destroying it.
ResponseClock* InstallResponseClock(ResponseClock* clock) noexcept;

// `now` plus `timeoutMs` milliseconds; the clock's largest time when the sum lies beyond it.
ResponseClock::time_point ResponseDeadline(ResponseClock::time_point now, long long timeoutMs);

}  // namespace Detail
}  // namespace API
