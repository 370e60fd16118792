#pragma once
// A reply that its caller does not take, because the caller stopped waiting first: its wait
// ended (its deadline passed, the wait check raised, also at the wait's first poll with the reply
// in already) or the caller went (a relayed connection closed before its socket's Create was
// answered). What becomes of such a reply is part of the request's description (WhenLate,
// Request::whenLate), and the pending reply applies it when its caller stops waiting
// (PendingReply.h): when a wait ends without taking the reply, or when the pending reply or its
// Future is dropped unread. A caller that never waits keeps the Future of its request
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

// What a caller wants done with its reply when it stops waiting before it took the reply, which
// may be in its pending reply already or still to come.
struct WhenLate {
    enum class Kind {
        // The reply is dropped: at once when it is in already, else when it comes, the connection
        // still awaiting it until then (a close waits for it).
        Awaited,
        // Nobody awaits the reply any more (Client::forgetReply): one still to come is dropped
        // when it comes (the request's ready notice does not run), and a close does not wait for
        // it; one in already is dropped at once.
        Dropped,
        // As Awaited, but the handler takes the reply: at once when it is in already, else once
        // it comes, and then the request's ready notice does not run for it.
        Handled,
    };
    // Takes the body of a reply that its caller did not take: at once, on the thread that stops
    // waiting, when the reply is in already; else on the I/O thread when it comes. It must be brief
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
// (a ready notice: on the I/O thread, on the caller's thread as it reads its own reply, on the
// thread whose request failed before it left, or on the thread that closes or destroys the
// client) calls came(); the caller that stops waiting calls leave(). Any thread; the two may
// race.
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
