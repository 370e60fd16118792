#pragma once
// The pending reply of an asynchronous request, with the decoder of its result type and the
// context that the sender gave it. A Future is read once: get() leaves it empty. It refers to
// its client and must not outlive it.

#include <chrono>
#include <future>
#include <string>
#include <utility>

#include "Quorvane/RPC/ExceptionMapper.h"
#include "Quorvane/RPC/Wait.h"

namespace Quorvane {
namespace RPC {

class Client;

namespace Detail {

// Waits briefly without sleeping for a reply that is about to arrive (SpinUntil).
template <class T> void SpinBriefly(const std::future<T>& pending) {
    SpinUntil([&pending] { return pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
}

}  // namespace Detail

// A request that went out from the caller's thread on an idle connection, whose reply that
// thread may read itself (Client::readOwnReply): `read` does so, `leave` hands it to the I/O
// thread for good. Neither is set for a request that the I/O thread reads anyway.
struct OwnReply {
    unsigned int id = 0;
    bool (*read)(const Client& client, unsigned int id) = nullptr;
    void (*leave)(const Client& client) = nullptr;
};

template <class T> class Future {
public:
    // Turns a reply body into the result (raising the reply's error, mapped where it must be).
    // `context` is what the request was sent with (null for the library's own decoders, which
    // need none): a decoder with reading rules of its own finds there what the reply is for.
    using Decoder = T (*)(const Client& client, const std::string& body, const ExceptionMapperPtr& mapper,
                          const void* context);

    Future() = default;
    Future(std::future<std::string> pending, const Client& client, ExceptionMapperPtr mapper, Decoder decode,
           OwnReply own = {}, const void* context = nullptr)
        : pending_(std::move(pending)),
          client_(&client),
          mapper_(std::move(mapper)),
          decode_(decode),
          context_(context),
          own_(own) {}
    Future(Future&& other) noexcept
        : pending_(std::move(other.pending_)),
          client_(other.client_),
          mapper_(std::move(other.mapper_)),
          decode_(other.decode_),
          context_(other.context_),
          own_(std::exchange(other.own_, OwnReply())) {}
    Future& operator=(Future&& other) noexcept {
        if (this != &other) {
            leave();
            pending_ = std::move(other.pending_);
            client_ = other.client_;
            mapper_ = std::move(other.mapper_);
            decode_ = other.decode_;
            context_ = other.context_;
            own_ = std::exchange(other.own_, OwnReply());
        }
        return *this;
    }
    // A reply that this thread was to read and nobody will wait for is left to the I/O thread.
    ~Future() { leave(); }

    // True while the Future holds a pending reply.
    bool valid() const noexcept { return pending_.valid(); }

    // Runs the wait check while it waits (Wait.h). A reply that this thread was to read is left
    // to the I/O thread first.
    void wait() const {
        leave();
        Detail::Wait(pending_);
    }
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

    // Waits for the reply and decodes it. Raises std::future_error (no_state) on an empty Future.
    // The wait runs the wait check (Wait.h); a check that raises leaves the Future empty.
    // A reply that this thread may read itself is read here (see OwnReply).
    T get() {
        if (!pending_.valid()) throw std::future_error(std::future_errc::no_state);
        std::future<std::string> pending = std::move(pending_);
        const OwnReply own = std::exchange(own_, OwnReply());
        if (own.read == nullptr || !own.read(*client_, own.id)) {
            Detail::SpinBriefly(pending);
            Detail::Wait(pending);
        }
        const std::string body = pending.get();
        return decode_(*client_, body, mapper_, context_);
    }

private:
    // Const: who reads the reply is no part of the Future's value.
    void leave() const noexcept {
        const OwnReply own = std::exchange(own_, OwnReply());
        if (own.leave != nullptr && pending_.valid()) own.leave(*client_);
    }

    std::future<std::string> pending_;
    const Client* client_ = nullptr;
    ExceptionMapperPtr mapper_;
    Decoder decode_ = nullptr;
    const void* context_ = nullptr;
    mutable OwnReply own_;
};

}  // namespace RPC
}  // namespace Quorvane
