#pragma once
// Whether a caller's thread may send a request itself (MessageClient::trySend), and the one
// request that went out that way until its caller has taken its reply or the connection's I/O
// loop has taken it over. One state, changed only by the transitions below (Next holds them as a
// table):
//
//   Busy      the loop writes, awaits a reply or is closing, or the connection is not open:
//             every request goes through the loop;
//   Idle      the loop has nothing written or awaited: a caller may send directly;
//   Sent      a caller's request went out whole from its thread: its caller may read the reply;
//   Partial   a caller's request went out in part: the loop writes the rest (and reads the reply).
//
//   from            event                                                  to
//   Busy, Idle      Idle: the loop found nothing written or awaited        Idle
//   Sent, Partial   Idle (the loop does not see the caller's request)      unchanged
//   any             TakeOver: the loop writes, reads a reply, forgets a    Busy
//                   request, takes reading back, closes or fails; a
//                   request out is adopted, the rest of its message
//                   queued first
//   Idle            Send: a caller's request went out whole                Sent
//   Idle            SendPart: it went out in part                          Partial
//   Sent            Answer: its caller took its reply                      Idle
//
// Every other transition is refused: a send then goes through the loop, an answer is the loop's
// to give. A caller may send only from Idle, and only while no send through the loop is reserved
// (so that requests go out in the order in which they were made) and nobody but the loop reads
// (a request whose caller found reading borrowed would have nobody to read its reply): claim
// checks all three at once, under the hand-over lock. Only the loop enters or leaves Busy, so the
// loop knows without the lock whether there is anything to take over (busy()).
//
// With who reads (ReadHandOver) it keeps the hand-over's rule (HandOver.h): while a reply is
// awaited, the loop reads, or the caller of the one direct request may read it. So the loop parks
// only from Idle, a request that went out in part gives reading back to the loop at once, and a
// TakeOver of a request that is out while reading is parked gives reading back to the loop in the
// same step (HandOver::takeOver).
//
// Both threads change it under the client's hand-over lock only.

#include <atomic>
#include <cassert>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "Quorvane/RPC/Expected.h"
#include "Quorvane/RPC/MessageProtocol/Message.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

class DirectSend {
public:
    using Callback = std::function<void(Expected<std::string>)>;

    enum class State { Busy, Idle, Sent, Partial };
    enum class Event {
        Idle,      // loop: nothing written or awaited, the connection open
        TakeOver,  // loop: takes direct sending back, and a request that is out over
        Send,      // caller: its request went out whole
        SendPart,  // caller: its request went out in part
        Answer,    // caller: it took the reply to its request
    };
    // The state that `event` leads to from `from`; none when the transition is refused.
    static std::optional<State> Next(State from, Event event) noexcept;

    // Loop: the socket's descriptor that callers send on (-1: none).
    int fd = -1;

    State state() const { return state_.load(std::memory_order_relaxed); }
    // Loop thread, without the lock: there is nothing to take over.
    bool busy() const { return state() == State::Busy; }
    // A caller's request is out (Sent or Partial).
    bool out() const { return state() == State::Sent || state() == State::Partial; }
    unsigned int id() const { return id_; }

    // ---- the loop
    void idle() { move(Event::Idle); }
    // Takes direct sending back; a request that is out goes to `adopt` (its id and callback) and
    // the unsent rest of its message to `requeue` (with the bytes written already). False when
    // none was out.
    template <class Adopt, class Requeue> bool takeOver(Adopt adopt, Requeue requeue) {
        const State from = state();
        move(Event::TakeOver);
        if (from != State::Sent && from != State::Partial) return false;
        adopt(id_, std::move(callback_));
        callback_ = nullptr;
        if (from == State::Partial) requeue(std::move(rest_), restOffset_);
        return true;
    }
    // A send through the loop has been made: the sends still reserved. Each release follows a
    // reserve (or a refused claim).
    std::size_t release() {
        assert(reserved_ > 0 && "a send through the loop released that was not reserved");
        return reserved_ > 0 ? --reserved_ : 0;
    }

    // ---- any thread
    // A send through the loop is on its way: no caller sends directly until it has been made.
    void reserve() { ++reserved_; }
    std::size_t reserved() const { return reserved_; }

    // ---- a caller
    // Whether this caller may send directly now: Idle, nothing reserved and `loopOrNobodyReads`
    // (reading is the loop's or parked). When it may not, its send is reserved instead.
    bool claim(bool loopOrNobodyReads) {
        if (Next(state(), Event::Send) && reserved_ == 0 && loopOrNobodyReads) return true;
        ++reserved_;
        return false;
    }
    // After claim: the request of `id` went out whole; `callback` awaits its reply.
    void sent(unsigned int id, Callback&& callback) {
        move(Event::Send);
        id_ = id;
        callback_ = std::move(callback);
    }
    // After claim: the socket took only `written` bytes of `message`; the loop writes the rest.
    void sentInPart(unsigned int id, Callback&& callback, Message&& message, std::size_t written) {
        move(Event::SendPart);
        id_ = id;
        callback_ = std::move(callback);
        rest_ = std::move(message);
        restOffset_ = written;
    }
    // The callback of the request, when `id` is its reply's and it is still the caller's (Sent):
    // the request is over then (Idle).
    bool takeReply(unsigned int id, Callback& callback) {
        if (state() != State::Sent || id_ != id) return false;
        move(Event::Answer);
        callback = std::move(callback_);
        callback_ = nullptr;
        return true;
    }

private:
    void move(Event event) noexcept {
        const std::optional<State> next = Next(state(), event);
        assert(next && "impossible direct send transition");
        if (next) state_.store(*next, std::memory_order_relaxed);
    }

    // Written under the hand-over lock only; read without it by the loop (busy), whose own
    // transitions are the only ones that enter or leave Busy.
    std::atomic<State> state_{State::Busy};
    std::size_t reserved_ = 0;
    unsigned int id_ = 0;
    Callback callback_;
    Message rest_;
    std::size_t restOffset_ = 0;
};

inline std::optional<DirectSend::State> DirectSend::Next(State from, Event event) noexcept {
    using S = State;
    switch (event) {
        case Event::Idle: return from == S::Busy ? S::Idle : from;
        case Event::TakeOver: return S::Busy;
        case Event::Send:
            if (from == S::Idle) return S::Sent;
            break;
        case Event::SendPart:
            if (from == S::Idle) return S::Partial;
            break;
        case Event::Answer:
            if (from == S::Sent) return S::Idle;
            break;
    }
    return std::nullopt;
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
