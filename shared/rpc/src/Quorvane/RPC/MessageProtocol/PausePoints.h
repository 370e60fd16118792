#pragma once
// Named steps of the hand-over between callers' threads and a connection's I/O loop (HandOver),
// each just after the hand-over lock was let go (but Forgetting, which comes before a forget is
// posted to the loop, with no lock taken), where a test may hold the thread for a while or act
// in its place (SetPauseHook). The windows between the hand-over's critical sections are a few
// instructions wide in practice; a test of their interleavings widens them, or runs the other
// side's steps inside one. Nothing but the tests sets a hook: then a step costs one relaxed load.

#include <atomic>

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

enum class PausePoint {
    Sent,         // caller: its request went out from its own thread
    Reserved,     // caller: its request goes through the loop
    Borrowed,     // caller: it took reading, before it reads
    ReplyTaken,   // caller: it took its own reply, before its callback runs
    Left,         // caller: it left reading
    Forgetting,   // caller: it no longer waits for its reply, before the loop is told
    LoopIdle,     // loop: it found the connection idle
    LoopTookOver, // loop: it took direct sending back (and a direct request over)
    LoopParked,   // loop: it stopped reading
    LoopResumed,  // loop: it reads again, or recalled the reading caller
};

using PauseHook = void (*)(PausePoint);

namespace Detail {
inline std::atomic<PauseHook> gPauseHook{nullptr};
}  // namespace Detail

// Tests only: `hook` runs at every pause point from now on (null: none).
inline void SetPauseHook(PauseHook hook) { Detail::gPauseHook.store(hook, std::memory_order_release); }

inline void PauseAt(PausePoint point) {
    if (const PauseHook hook = Detail::gPauseHook.load(std::memory_order_acquire)) hook(point);
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
