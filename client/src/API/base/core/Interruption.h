#pragma once
// Long waits of the library (an endpoint agent's reply within its response time-out, the wait
// for a start time) never sleep for long in one piece: they wake at least every
// InterruptionSlice and run the installed interruption check, which raises when the caller wants
// the wait to end. The scripting module installs a check that raises API::Interrupted when the
// interpreter has a signal pending (Ctrl-C), so the script gets its KeyboardInterrupt.
//
// The check runs on the waiting thread, which is the caller's.

#include <chrono>
#include <stdexcept>

namespace API {

// Ends a wait that the installed check interrupted; the waiting operation leaves with it.
class Interrupted : public std::runtime_error {
public:
    Interrupted() : std::runtime_error("Interrupted while waiting") {}
};

using InterruptionCheck = void (*)();

constexpr std::chrono::milliseconds InterruptionSlice{100};

// Installs the check (null: none) and returns the previous one.
InterruptionCheck SetInterruptionCheck(InterruptionCheck check) noexcept;

// Runs the installed check; returns when there is none or it lets the wait go on.
void CheckInterruption();

// Sleeps until `deadline`, running the check every slice (and once before returning).
void SleepUntil(std::chrono::steady_clock::time_point deadline);

// Sleeps `nanoseconds` from now (nothing for 0 or less) by SleepUntil: for waits that count
// their budget in nanoseconds.
void InterruptibleSleep(long long nanoseconds);

}  // namespace API
