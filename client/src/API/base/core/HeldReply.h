#pragma once
// The reply of an asynchronous start, held until the blocking twin of the start collects it.
//
//     HeldReply<void> perform_{HeldReply<void>::Policy::KeepFirst};
//     void PerformAsync() { perform_.start([&] { return send_async<Commands::Perform>(); }); }
//     void Perform() { perform_.collect([&] { send<Commands::Perform>(); }); }
//
// start sends without waiting and holds the reply: with KeepFirst it sends nothing while a reply
// is held; with Replace it always sends, and the new reply takes the place of the held one, which
// is dropped unread. start never raises what its request meets: a failure at sending time (a
// command the server did not list, a closed connection) is held like a reply. collect takes the
// held reply out, so that none is held whatever happens next, waits for it and returns its result
// or raises its error; with none held it sends anew and waits. Dropping the holder (tear-down)
// drops a held reply without waiting for it.

#include <utility>

#include "Quorvane/RPC/Future.h"

namespace API {

template <class R> class HeldReply {
public:
    enum class Policy { KeepFirst, Replace };

    explicit HeldReply(Policy policy) : policy_(policy) {}
    HeldReply(const HeldReply&) = delete;
    HeldReply& operator=(const HeldReply&) = delete;

    // `sendAsync()` returns a Quorvane::RPC::Future<R>.
    template <class SendAsync> void start(SendAsync sendAsync) {
        if (policy_ == Policy::KeepFirst && held_.valid()) return;
        held_ = sendAsync();
    }

    // `send()` sends and waits, returning R.
    template <class Send> R collect(Send send) {
        if (!held_.valid()) return send();
        Quorvane::RPC::Future<R> reply = std::move(held_);
        held_ = Quorvane::RPC::Future<R>();
        return reply.get();
    }

    bool isHeld() const noexcept { return held_.valid(); }
    // Lets a held reply go unread.
    void drop() noexcept { held_ = Quorvane::RPC::Future<R>(); }

private:
    Policy policy_;
    Quorvane::RPC::Future<R> held_;
};

}  // namespace API
