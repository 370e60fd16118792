#pragma once
// The messages that a connection's I/O loop writes, in order, and the buffers that written
// messages leave for the next ones.
//
// WriteQueue (the loop's thread only): everything queued goes out in one gathering write, whose
// pieces need no allocation. Both ends of a connection write through one, each in its own way:
// - the client end (MessageClient) writes requests with writes that end only once all of their
//   bytes went out (written(SpareBuffers&)), and keeps the buffers for the next requests; a
//   request that a caller's thread began to write (MessageClient::trySend) joins at the front
//   with the bytes already written skipped.
// - a server's session (MessageSession) writes replies, which are made from their bodies and
//   need no spare buffers: first with a write that takes what the socket has room for at once,
//   then with one that ends once the rest went out (written(std::size_t) for both).
//
// SpareBuffers (any thread, under its own lock): a few buffers of moderate size that written
// messages left, their capacity kept, so that a stream of large requests costs no allocation, and
// no page faults, per request.

#include <boost/asio/buffer.hpp>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "Quorvane/RPC/MessageProtocol/Message.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

class SpareBuffers {
public:
    static constexpr std::size_t MaxBuffers = 4;
    static constexpr std::size_t MinCapacity = 64 * 1024;
    static constexpr std::size_t MaxCapacity = 4 * 1024 * 1024;

    // A kept buffer, else a new one, holding HeaderLength zero bytes (Message::framedBuffer).
    std::string take();
    // Keeps `buffer` when there is room for it and its capacity is within the bounds; frees it
    // otherwise.
    void keep(std::string&& buffer);

private:
    std::mutex mutex_;
    std::vector<std::string> buffers_;
};

class WriteQueue {
public:
    // At most this many pieces in one write: a message is one, its buffer, or two with the bytes
    // it borrows.
    static constexpr std::size_t MaxGather = 64;
    // A fixed-capacity buffer sequence.
    struct Gather {
        boost::asio::const_buffer buffers[MaxGather];
        std::size_t count = 0;
        const boost::asio::const_buffer* begin() const { return buffers; }
        const boost::asio::const_buffer* end() const { return buffers + count; }
    };

    bool empty() const { return queue_.empty(); }
    // A write is on its way.
    bool writing() const { return inFlight_ != 0; }

    void push(Message&& message) { queue_.push_back(std::move(message)); }
    // The rest of a message of which `written` bytes went out already; it goes first. Only while
    // nothing is being written.
    void pushFrontRest(Message&& message, std::size_t written);

    // The pieces of the next write: the queued messages from the front, as many as fit; they are
    // in flight until written() or clear().
    Gather nextWrite();
    // The write in flight completed: its messages leave the queue, their buffers to `spare`.
    void written(SpareBuffers& spare);
    // `bytes` of the write in flight went out, all of it or a first part: the messages written
    // whole leave the queue (their buffers freed), and the next write begins where this one ended.
    void written(std::size_t bytes);
    // Drops everything, in flight or not (the socket is closed: no write reads the buffers).
    void clear();

private:
    std::deque<Message> queue_;
    std::size_t frontOffset_ = 0;  // bytes of the front message written already
    std::size_t inFlight_ = 0;     // messages at the front of the queue in the current write
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
