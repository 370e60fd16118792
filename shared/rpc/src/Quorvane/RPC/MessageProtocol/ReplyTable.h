#pragma once
// Which callback a connection's replies go to, by message id: a one-shot callback is taken out of
// the table before it is called, a persistent one stays until it is removed. When the connection
// fails every one-shot callback is taken out and then told, lowest id first; persistent callbacks
// are not called.
//
// The table itself is the I/O loop's (no lock). The count of awaited ids by slot (mayAwait) is
// read from any thread: it counts the table's callbacks and the request that a caller's thread
// sent (MessageClient::trySend) until its reply has been taken.

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Quorvane/RPC/Expected.h"
#include "Quorvane/RPC/MessageProtocol/Message.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

class ReplyTable {
public:
    using Callback = std::function<void(Expected<std::string>)>;
    using Pending = std::map<unsigned int, Callback>;
    static constexpr std::size_t AwaitedIdSlots = 4096;

    // Any thread. False when no reply is awaited under `id`; true when one may be (another id of
    // the same slot answers true too).
    bool mayAwait(unsigned int id) const {
        return awaited_[id % AwaitedIdSlots].load(std::memory_order_relaxed) != 0;
    }
    void awaitId(unsigned int id) noexcept { awaited_[id % AwaitedIdSlots].fetch_add(1, std::memory_order_relaxed); }
    void answerId(unsigned int id) noexcept { awaited_[id % AwaitedIdSlots].fetch_sub(1, std::memory_order_relaxed); }

    // Registers `callback` for the reply to `message`. The ids come from a counter that wraps: a
    // message whose id is still awaited takes the next free one (Message::renumber). Returns the id.
    unsigned int add(Message& message, Callback callback, bool persistent);
    // A one-shot callback whose id is counted already (the request of a caller's thread).
    void adopt(unsigned int id, Callback callback) { oneShot_.emplace(id, std::move(callback)); }

    bool awaitsOneShot() const { return !oneShot_.empty(); }
    bool hasPersistent() const { return !persistent_.empty(); }
    // The one-shot callback of `id`, taken out: false when there is none.
    bool takeOneShot(unsigned int id, Callback& callback);
    // A copy of the persistent callback of `id` (it may remove itself while it runs): false when
    // there is none.
    bool findPersistent(unsigned int id, Callback& callback) const;
    // Nobody waits for the reply of `id` any more.
    void forget(unsigned int id);
    void removePersistent(unsigned int id);

    // Gives `body` to `callback` on this thread; what the callback raises is logged.
    static void Deliver(Callback& callback, std::string body);

    // Every one-shot callback, taken out (to be failed with Fail once the connection is closed).
    Pending takeAllOneShot();
    // Gives each callback of `taken` the error that `error` makes, in id order. One that raises
    // does not keep the others from being told; `logPrefix`, when given, logs what it raised.
    static void Fail(Pending& taken, const std::function<std::exception_ptr()>& error, const char* logPrefix);

private:
    Pending oneShot_;
    Pending persistent_;
    std::unique_ptr<std::atomic<unsigned int>[]> awaited_{new std::atomic<unsigned int>[AwaitedIdSlots]()};
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
