/*
 * Holds bytes received from a socket in one vector of fixed size, as the range [begin_, end_), and
 * cuts them into messages by the total length in each header. readFrom appends at end_,
 * startMessage moves begin_ past what it copies out, and front and peekWhole leave both where they
 * are.
 */
#include "Quorvane/RPC/MessageProtocol/InputBuffer.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

void InputBuffer::compact() {
    if (begin_ == end_) {
        begin_ = end_ = 0;
    } else if (begin_ > 0) {
        std::memmove(bytes_.data(), bytes_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
}

void InputBuffer::compactWhenFull() {
    // A read with no room left would ask recv for zero bytes, get 0 and report Ended. Compacting
    // first leaves room whenever the message held is partial and fits the vector.
    if (begin_ == end_ || end_ == bytes_.size()) compact();
}

InputBuffer::Start InputBuffer::startMessage(Message& read) {
    if (buffered() < HeaderLength) return Start::Partial;
    read.reset();
    std::memcpy(read.data(), bytes_.data() + begin_, HeaderLength);
    if (!read.checkHeader()) return Start::Refused;
    begin_ += HeaderLength;
    // Takes only this body's share: of a 100-byte body with 30 bytes held it copies 30, and with
    // 500 held it copies 100 and leaves 400 for the next message.
    const std::size_t body = std::min(read.missing(), buffered());
    if (body > 0) std::memcpy(read.grow(body), bytes_.data() + begin_, body);
    begin_ += body;
    return Start::Started;
}

InputBuffer::Front InputBuffer::front(Message& header) const {
    if (buffered() < HeaderLength) return Front::Partial;
    std::memcpy(header.data(), bytes_.data() + begin_, HeaderLength);
    if (!header.checkHeader()) return Front::Refused;
    const std::size_t total = header.totalLength();
    if (total > bytes_.size()) return Front::Longer;
    return buffered() < total ? Front::Partial : Front::Whole;
}

InputBuffer::Peek InputBuffer::peekWhole(Message& reply) const {
    switch (front(reply)) {
        case Front::Partial: return Peek::Partial;
        case Front::Refused:
        case Front::Longer: return Peek::Refused;
        case Front::Whole: break;
    }
    const std::size_t body = reply.totalLength() - HeaderLength;
    if (body > 0) std::memcpy(reply.grow(body), frontBody(), body);
    return Peek::Whole;
}

InputBuffer::Read InputBuffer::readFrom(int fd) {
    const ssize_t n = ::recv(fd, room(), roomSize(), MSG_DONTWAIT);
    if (n > 0) {
        end_ += static_cast<std::size_t>(n);
        return Read::Bytes;
    }
    // A result of 0 sets no errno, so it passes both tests and ends as Ended.
    if (n < 0 && errno == EINTR) return Read::Interrupted;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Read::Again;
    return Read::Ended;
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
