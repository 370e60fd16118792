#pragma once
// The reply that one request awaits, from the send (Client::sendRequest) until its caller has
// it, and the one place of the rule by which a caller waits for a reply (get):
//
//   1. a request that went out from the caller's thread on an idle connection has its reply read
//      on this thread, while the connection allows (MessageClient::readReply);
//   2. else, with no deadline, the caller looks for the reply for a moment without sleeping
//      (Detail::SpinUntil), then waits as long as it takes;
//   3. with a deadline, it waits until then (ConnectionTimeout, through the request's mapper,
//      when it passes), after its own reading too (a wait that ends at once for a reply in).
//   Every wait polls the wait check before it begins, also when the reply is in already, and
//   runs it at least every WaitSlice (Wait.h).
//
// A caller that stops waiting before it took the reply (its deadline passed, the wait check
// raised, or it drops the pending reply unread) leaves the reply as its request said
// (WhenLate, LateReply.h), whether the reply is in already or not: a check that raises at the
// first poll of a wait whose reply is in abandons that reply too. A reply that this thread was
// to read and that nobody waits for on it is left to the I/O thread.
//
// A pending reply belongs to the thread that holds it (a Future holds one); the connection
// completes the future inside it from the I/O thread, from this thread while it reads its own
// reply, or from the thread that closes or destroys the client (a request still awaited then
// fails). It names its client and must not outlive it.

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Quorvane/RPC/ExceptionMapper.h"
#include "Quorvane/RPC/LateReply.h"

namespace Quorvane {
namespace RPC {

class Client;

class PendingReply {
public:
    PendingReply() = default;
    PendingReply(PendingReply&& other) noexcept;
    // Replacing or dropping a pending reply unread is stopping waiting for it (abandon).
    PendingReply& operator=(PendingReply&& other) noexcept;
    ~PendingReply();

    // True while it holds a reply not read yet.
    bool valid() const noexcept { return pending_.valid(); }
    // The request's message id; empty when no request went out (a refused name, a lost
    // connection, a body too long).
    std::optional<unsigned int> id() const noexcept { return sent_ ? std::optional<unsigned int>(id_) : std::nullopt; }
    const Client& client() const noexcept { return *client_; }
    // The request's own mapper (null: the installed one).
    const ExceptionMapperPtr& mapper() const noexcept { return mapper_; }

    // Waits for the reply by the rule above and returns its body, or raises the error that took
    // its place. Raises std::future_error (no_state) when empty; empty afterwards, also when the
    // wait ends by an exception.
    std::string get();
    // For a caller that waits its own way: a reply that this thread was to read is left to the
    // I/O thread first. wait runs the wait check (Wait.h); wait_for and wait_until do not.
    void wait() const;
    template <class Rep, class Period>
    std::future_status wait_for(const std::chrono::duration<Rep, Period>& timeout) const {
        leave();
        return pending_.wait_for(timeout);
    }
    template <class Clock, class Duration>
    std::future_status wait_until(const std::chrono::time_point<Clock, Duration>& deadline) const {
        leave();
        return pending_.wait_until(deadline);
    }
    // The body, or the error that took its place, without the rule: for a caller that has seen
    // the reply in by its own waits (it blocks as std::future::get would). Empty afterwards.
    std::string take();

private:
    friend class Client;

    // The caller stops waiting (a wait that ended without taking the reply, or a pending reply
    // dropped or replaced unread): the reply is left as the request said (WhenLate). Empty
    // afterwards.
    void abandon() noexcept;
    // The rule above; false when the deadline passed first.
    bool await();
    // Hands a reply that this thread was to read to the I/O thread. Const: who reads the reply
    // is no part of its value.
    void leave() const noexcept;

    std::future<std::string> pending_;
    const Client* client_ = nullptr;
    ExceptionMapperPtr mapper_;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
    WhenLate late_;
    // Where a late reply meets its handler (WhenLate::Handled only).
    std::shared_ptr<LateReply> lateReply_;
    unsigned int id_ = 0;
    bool sent_ = false;
    // The request went out from this thread, whose caller reads its reply (Request's waitsHere).
    mutable bool own_ = false;
};

}  // namespace RPC
}  // namespace Quorvane
