#pragma once
// Script code that runs during a wait, as a signal handler would: while a ScopedHandler lives, the
// next wait check runs the action armed last, once, bracketed as the binding brackets a handler
// run (so a served object that the action destroys ends the waiting call).

#include <functional>
#include <utility>

#include "core/ServedObjects.h"
#include "Quorvane/RPC/Wait.h"

namespace HandlerTest {

class ScopedHandler {
public:
    ScopedHandler() : previous_(Quorvane::RPC::SetWaitCheck(&RunArmed)) {}
    ~ScopedHandler() {
        Quorvane::RPC::SetWaitCheck(previous_);
        Armed() = nullptr;
    }
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;

    // The action of the next wait check.
    void arm(std::function<void()> action) { Armed() = std::move(action); }
    // Whether the armed action ran.
    bool ran() const { return !Armed(); }

private:
    static std::function<void()>& Armed() {
        static std::function<void()> armed;
        return armed;
    }
    static void RunArmed() {
        const std::function<void()> action = std::exchange(Armed(), nullptr);
        if (!action) return;
        API::ScriptRun run;
        action();
        run.Check();
    }

    Quorvane::RPC::WaitCheck previous_;
};

}  // namespace HandlerTest
