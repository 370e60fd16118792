#pragma once
// The hand-over of a request that a caller's thread sends itself (MessageClient::trySend) to the
// connection's I/O loop. Only the loop allows such a send, when it finds the connection idle; one
// such send forbids further ones until the loop has taken its request over (its callback into the
// reply table, the unsent rest of its message to the front of the write queue) or its caller has
// taken its reply. A send through the loop that is on its way (reserved) keeps them forbidden, so
// that requests go out in the order in which they were made.
//
// Both threads touch it under the client's hand-over lock only.

#include <cstddef>
#include <functional>
#include <string>

#include "Quorvane/RPC/Expected.h"
#include "Quorvane/RPC/MessageProtocol/Message.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

class DirectSend {
public:
    using Callback = std::function<void(Expected<std::string>)>;

    // Loop: the socket's descriptor that callers send on (-1: none).
    int fd = -1;

    // Loop: callers may send again; not while a send through the loop is reserved.
    bool allow() {
        if (reserved_ != 0) return false;
        allowed_ = true;
        return true;
    }
    void forbid() { allowed_ = false; }
    // Any thread: a send through the loop is on its way; release() once it has been made (the
    // sends still reserved).
    void reserve() {
        ++reserved_;
        allowed_ = false;
    }
    std::size_t release() { return reserved_ > 0 ? --reserved_ : 0; }
    std::size_t reserved() const { return reserved_; }

    // Caller: takes the one send that is allowed; else reserves a send through the loop.
    bool claim() {
        if (!allowed_) {
            ++reserved_;
            return false;
        }
        allowed_ = false;
        return true;
    }
    // Caller, after claim: the request of `id` went out; `callback` awaits its reply.
    void start(unsigned int id, Callback&& callback) {
        active_ = true;
        id_ = id;
        callback_ = std::move(callback);
    }
    // Caller: the socket took only `written` bytes of `message`; the loop writes the rest.
    void keepRest(Message&& message, std::size_t written) {
        hasRest_ = true;
        rest_ = std::move(message);
        restOffset_ = written;
    }

    bool active() const { return active_; }
    unsigned int id() const { return id_; }
    bool hasRest() const { return hasRest_; }

    // Caller: the callback of the request, when `id` is its reply's; the request is over then.
    bool takeReply(unsigned int id, Callback& callback) {
        if (!active_ || id_ != id) return false;
        callback = std::move(callback_);
        callback_ = nullptr;
        active_ = false;
        return true;
    }
    // Loop: takes the request over (false when there is none): its callback, and the rest of its
    // message with the bytes written already when the socket did not take all of it.
    template <class Adopt, class Requeue> bool takeOver(Adopt adopt, Requeue requeue) {
        if (!active_) return false;
        active_ = false;
        adopt(id_, std::move(callback_));
        callback_ = nullptr;
        if (hasRest_) {
            hasRest_ = false;
            requeue(std::move(rest_), restOffset_);
        }
        return true;
    }

private:
    bool allowed_ = false;
    std::size_t reserved_ = 0;
    bool active_ = false;
    unsigned int id_ = 0;
    Callback callback_;
    bool hasRest_ = false;
    Message rest_;
    std::size_t restOffset_ = 0;
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
