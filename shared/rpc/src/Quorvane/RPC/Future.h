#pragma once
// The pending reply of an asynchronous request (PendingReply.h), with the decoder of its result
// type and the context that the sender gave it. A Future is read once: get() leaves it empty.
// It names its client and must not outlive it. Dropping it unread is stopping waiting for the
// reply: the reply is left as the request said (WhenLate, LateReply.h).

#include <chrono>
#include <future>
#include <string>
#include <utility>

#include "Quorvane/RPC/ExceptionMapper.h"
#include "Quorvane/RPC/PendingReply.h"

namespace Quorvane {
namespace RPC {

class Client;

template <class T> class Future {
public:
    // Turns a reply body into the result (raising the reply's error, mapped where it must be).
    // `context` is what the request was sent with (null for the library's own decoders, which
    // need none): a decoder with reading rules of its own finds there what the reply is for.
    using Decoder = T (*)(const Client& client, const std::string& body, const ExceptionMapperPtr& mapper,
                          const void* context);

    Future() = default;
    Future(PendingReply reply, Decoder decode, const void* context = nullptr)
        : reply_(std::move(reply)), decode_(decode), context_(context) {}
    Future(Future&& other) noexcept = default;
    Future& operator=(Future&& other) noexcept = default;

    // True while the Future holds a pending reply.
    bool valid() const noexcept { return reply_.valid(); }

    // Runs the wait check while it waits (Wait.h). A reply that this thread was to read is left
    // to the I/O thread first.
    void wait() const { reply_.wait(); }
    template <class Rep, class Period>
    std::future_status wait_for(const std::chrono::duration<Rep, Period>& timeout) const {
        return reply_.wait_for(timeout);
    }
    template <class Clock, class Duration>
    std::future_status wait_until(const std::chrono::time_point<Clock, Duration>& deadline) const {
        return reply_.wait_until(deadline);
    }

    // Waits for the reply by the pending reply's rule and decodes it. Raises std::future_error
    // (no_state) on an empty Future. The wait runs the wait check (Wait.h); a check that raises
    // leaves the Future empty.
    T get() {
        PendingReply reply = std::move(reply_);
        const std::string body = reply.get();
        return decode_(reply.client(), body, reply.mapper(), context_);
    }

private:
    PendingReply reply_;
    Decoder decode_ = nullptr;
    const void* context_ = nullptr;
};

}  // namespace RPC
}  // namespace Quorvane
