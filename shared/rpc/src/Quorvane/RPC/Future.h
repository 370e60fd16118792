#pragma once
// The pending reply of an asynchronous request, with the decoder of its result type. A Future
// is read once: get() leaves it empty. It refers to its client and must not outlive it.

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <utility>

#include "Quorvane/RPC/ExceptionMapper.h"
#include "Quorvane/RPC/Wait.h"

namespace Quorvane {
namespace RPC {

class Client;

namespace Detail {

// Waits briefly without sleeping for a reply that is about to arrive: a sleeping waiter costs a
// wake-up on both threads, which is a large part of a round trip on a fast connection. It yields
// between rounds, so that on a machine with few cores the threads that bring the reply can run.
template <class T> void SpinBriefly(const std::future<T>& pending) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(50);
    do {
        for (int i = 0; i < 64; ++i) {
            if (pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
        std::this_thread::yield();
    } while (std::chrono::steady_clock::now() < until);
}

}  // namespace Detail

template <class T> class Future {
public:
    // Turns a reply body into the result (raising the reply's error, mapped where it must be).
    using Decoder = T (*)(const Client& client, const std::string& body, const ExceptionMapperPtr& mapper);

    Future() = default;
    Future(std::future<std::string> pending, const Client& client, ExceptionMapperPtr mapper, Decoder decode)
        : pending_(std::move(pending)), client_(&client), mapper_(std::move(mapper)), decode_(decode) {}
    Future(Future&&) noexcept = default;
    Future& operator=(Future&&) noexcept = default;

    // True while the Future holds a pending reply.
    bool valid() const noexcept { return pending_.valid(); }

    // Runs the wait check while it waits (Wait.h).
    void wait() const { Detail::Wait(pending_); }
    template <class Rep, class Period>
    std::future_status wait_for(const std::chrono::duration<Rep, Period>& timeout) const {
        return pending_.wait_for(timeout);
    }
    template <class Clock, class Duration>
    std::future_status wait_until(const std::chrono::time_point<Clock, Duration>& deadline) const {
        return pending_.wait_until(deadline);
    }

    // Waits for the reply and decodes it. Raises std::future_error (no_state) on an empty Future.
    // The wait runs the wait check (Wait.h); a check that raises leaves the Future empty.
    T get() {
        if (!pending_.valid()) throw std::future_error(std::future_errc::no_state);
        std::future<std::string> pending = std::move(pending_);
        Detail::SpinBriefly(pending);
        Detail::Wait(pending);
        const std::string body = pending.get();
        return decode_(*client_, body, mapper_);
    }

private:
    std::future<std::string> pending_;
    const Client* client_ = nullptr;
    ExceptionMapperPtr mapper_;
    Decoder decode_ = nullptr;
};

}  // namespace RPC
}  // namespace Quorvane
