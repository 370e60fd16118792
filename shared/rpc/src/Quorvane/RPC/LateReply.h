#pragma once
// A reply that comes after its caller stopped waiting for it: the caller's wait ended first (its
// deadline passed, the wait check raised) or the caller went (a relayed connection closed before
// its socket's Create was answered). What becomes of such a reply is part of the request's
// description (WhenLate, Request::whenLate), and the pending reply applies it when its caller
// stops waiting (PendingReply.h): when a wait ends without the reply, or when the pending reply
// or its Future is dropped unread. A caller that never waits keeps the Future of its request
// and has its ready notice tell it of the reply; should it go first, it drops the Future:
//
//     // The tunnel's loop learns of the reply by `replied`; a connection that went before it
//     // came leaves the socket that it names to be destroyed.
//     create_ = client.callAsync(Request<Socket::Create>(port).notify(replied).whenLate(
//         WhenLate::handled(&DestroyLateObject<Socket::Create, Socket::Destroy>)));
//
// LateReply is where a reply and a caller that may stop waiting meet, whichever comes first
// (the pending reply of a handled request holds one); a thread may also use one on its own.

#include <functional>
#include <mutex>
#include <string>
#include <utility>

namespace Quorvane {
namespace RPC {

class Client;

// What a caller wants done with its reply when it stops waiting before the reply came.
struct WhenLate {
    enum class Kind {
        // The connection still awaits the reply and drops it when it comes; a close waits for it.
        Awaited,
        // Nobody awaits the reply any more (Client::forgetReply): it is dropped when it comes
        // (the request's ready notice does not run), and a close does not wait for it.
        Dropped,
        // As Awaited, and the handler takes the reply once it is in; the request's ready notice
        // does not run for it.
        Handled,
    };
    // Takes the body of a reply that came after its caller stopped waiting: on the I/O thread,
    // or at once on the thread that stops waiting when the reply is in already. It must be brief
    // and must not call into the client but for send_no_return; what it raises is dropped. A
    // request that failed (refused before it went out, its connection lost) runs nothing: it
    // made nothing to undo.
    using Handler = void (*)(const Client& client, const std::string& body);

    static WhenLate awaited() { return WhenLate(); }
    static WhenLate dropped() { return WhenLate{Kind::Dropped, nullptr}; }
    // `handler` must not be null.
    static WhenLate handled(Handler handler) { return WhenLate{Kind::Handled, handler}; }

    Kind kind = Kind::Awaited;
    Handler handler = nullptr;
};

// The meeting point of a reply and a caller that may stop waiting for it. The reply's side
// (a ready notice, on the I/O thread or on the thread whose request failed before it left)
// calls came(); the caller that stops waiting calls leave(). Any thread; the two may race.
class LateReply {
public:
    // The reply is in. True when its caller had stopped waiting: what it left has run here, and
    // the caller is not to be told (its ready notice does not run).
    bool came() {
        std::function<void()> then;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            came_ = true;
            then = std::move(then_);
        }
        if (!then) return false;
        then();
        return true;
    }
    // The caller stops waiting: `then` (not empty) runs once the reply is in: here, at once,
    // when it is in already, else in came().
    void leave(std::function<void()> then) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!came_) {
                then_ = std::move(then);
                return;
            }
        }
        then();
    }

private:
    std::mutex mutex_;
    bool came_ = false;
    std::function<void()> then_;
};

}  // namespace RPC
}  // namespace Quorvane
