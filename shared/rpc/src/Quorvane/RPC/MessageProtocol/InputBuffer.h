#pragma once
// The bytes of a connection that have been read from its socket and not handled yet, and their
// framing into messages. The socket is read in large pieces, so that a burst of messages costs
// one read rather than two per message; the body of a message longer than what the buffer holds
// goes on in a message of its own (Message::readChunk, BodyReading.h).
//
// Both ends of a connection keep one, each in its own way:
// - the client end (MessageClient) reads replies into a buffer of Capacity. Its loop starts every
//   reply in a message of its own (startMessage), whose body is handed on; a caller that reads its
//   own reply takes a copy of a whole one (peekWhole). It has no lock: whoever reads the
//   connection owns it (ReadHandOver), the I/O loop or that caller.
// - a server's session (MessageSession) reads requests into a buffer of SessionCapacity, one per
//   connection, on its loop only. It hands the body of a request that the buffer holds whole to
//   its handler from where it lies (front, frontBody), and starts only a request longer than the
//   buffer in a message of its own.

#include <cstddef>
#include <vector>

#include "Quorvane/RPC/MessageProtocol/Message.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

class InputBuffer {
public:
    // The client end's: a burst of replies costs one read.
    static constexpr std::size_t Capacity = 64 * 1024;
    // A server's session's, one per connection: requests up to this size are read together with
    // whatever follows them. The body of a longer one grows in pieces of at least the buffer's
    // capacity (BodyReading.h), so its room runs no further ahead of its bytes than that.
    static constexpr std::size_t SessionCapacity = 16 * 1024;

    explicit InputBuffer(std::size_t capacity = Capacity) : bytes_(capacity) {}

    std::size_t buffered() const { return end_ - begin_; }
    std::size_t capacity() const { return bytes_.size(); }
    // Where the next read goes, and how much room it has.
    char* room() { return bytes_.data() + end_; }
    std::size_t roomSize() const { return bytes_.size() - end_; }
    void filled(std::size_t n) { end_ += n; }
    void consume(std::size_t n) { begin_ += n; }

    // Moves what is held to the front of the buffer (the loop, before each read).
    void compact();
    // As compact, but only once nothing is held or the bytes held reach the buffer's end (a
    // caller, whose reads are few and small).
    void compactWhenFull();

    enum class Start { Partial, Refused, Started };
    // The next message, once its header is held: the header (checked: Refused when the protocol
    // does not allow it) into `read`, reset first, followed by as much of the body as is held; all
    // of it leaves the buffer. Partial: less than a header is held.
    Start startMessage(Message& read);

    enum class Front { Partial, Refused, Whole, Longer };
    // What the buffer holds of the next message; nothing leaves the buffer. Its header, once held,
    // goes into `header` (which holds a header's room only: a fresh or reset Message) and is
    // checked. Partial: less than a header, or part of a message that fits the buffer. Whole: all
    // of a message that fits, its body at frontBody(). Longer: the start of a message longer than
    // the buffer, whose body is read into a message of its own (startMessage). Refused: a header
    // that the protocol does not allow.
    Front front(Message& header) const;
    // Where the body of the message at the front lies (after front() answered Whole): valid until
    // the buffer is read into or compacted.
    const char* frontBody() const { return bytes_.data() + begin_ + HeaderLength; }

    enum class Peek { Partial, Refused, Whole };
    // A copy of the next message into `reply` (a fresh one) when the whole of it is held; the bytes
    // stay until consume(reply.totalLength()). Refused: a header that startMessage refuses, or a
    // message longer than the buffer: those are the loop's to read.
    Peek peekWhole(Message& reply) const;

    enum class Read { Bytes, Again, Interrupted, Ended };
    // One read from `fd` without waiting. Ended: the end of the stream, or an error of the socket.
    Read readFrom(int fd);

private:
    std::vector<char> bytes_;
    std::size_t begin_ = 0;  // the bytes held: [begin_, end_)
    std::size_t end_ = 0;
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
