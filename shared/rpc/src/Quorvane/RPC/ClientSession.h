#pragma once
// What the RPC server keeps for one connection: functions to run when the connection closes,
// and listeners to tick while it is open. Commands reach it through the session they are given;
// it is used on the server's event-loop thread only.
//
// It is the server's state, named after the client at the other end of the connection (the
// session of that client), not a part of the client. The name is published (every command
// function takes one) and stays. The transport's end of the same connection is
// MessageProtocol::MessageSession; the server keeps each ClientSession under its address.

#include <functional>
#include <unordered_set>
#include <vector>

#include "Quorvane/RPC/TimerTickListener.h"

namespace Quorvane {
namespace RPC {

class ClientSession {
public:
    ClientSession() = default;
    ClientSession(const ClientSession&) = delete;
    ClientSession& operator=(const ClientSession&) = delete;
    // Drops the clean-up functions still held without running them.
    virtual ~ClientSession();

    // Runs when the connection closes or the server stops; the last added runs first.
    void addCleanupFunction(std::function<void()> function);
    // Listeners are not owned; adding one twice changes nothing, removing an absent one is ignored.
    void addTimerTickListener(TimerTickListener& listener);
    void removeTimerTickListener(TimerTickListener& listener);

    // Runs the clean-up functions from the last added to the first, removing each as it runs.
    // A standard exception from one is logged and the next one runs.
    void cleanup();
    // Calls every tick listener once; one removed by an earlier call in the same round is skipped.
    void tick();

private:
    std::vector<std::function<void()>> cleanupFunctions_;
    std::unordered_set<TimerTickListener*> tickListeners_;
};

}  // namespace RPC
}  // namespace Quorvane
