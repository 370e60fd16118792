#pragma once
// The bytes of a connection that have been read from its socket and not handled yet, and their
// framing into messages. The socket is read in large pieces, so that a burst of replies costs one
// read rather than two per reply; the body of a message longer than what the buffer holds goes on
// in a message of its own (Message::readChunk).
//
// It has no lock: whoever reads the connection owns it (ReadHandOver), the I/O loop or a caller
// that reads its own reply.

#include <cstddef>
#include <vector>

#include "Quorvane/RPC/MessageProtocol/Message.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

class InputBuffer {
public:
    static constexpr std::size_t Capacity = 64 * 1024;

    InputBuffer() : bytes_(Capacity) {}

    std::size_t buffered() const { return end_ - begin_; }
    std::size_t capacity() const { return bytes_.size(); }
    // Where the next read goes, and how much room it has.
    char* room() { return bytes_.data() + end_; }
    std::size_t roomSize() const { return bytes_.size() - end_; }
    void filled(std::size_t n) { end_ += n; }
    void consume(std::size_t n) { begin_ += n; }

    // Moves what is held to the front of the buffer (the loop, before each read).
    void compact();
    // As compact, but only once the buffer is full (a caller, whose reads are few and small).
    void compactWhenFull();

    enum class Start { Partial, Refused, Started };
    // The next message, once its header is held: the header (checked: Refused when the protocol
    // does not allow it) into `read`, reset first, followed by as much of the body as is held; all
    // of it leaves the buffer. Partial: less than a header is held.
    Start startMessage(Message& read);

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
