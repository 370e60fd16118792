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
    if (begin_ == end_ || end_ == bytes_.size()) compact();
}

InputBuffer::Start InputBuffer::startMessage(Message& read) {
    if (buffered() < HeaderLength) return Start::Partial;
    read.reset();
    std::memcpy(read.data(), bytes_.data() + begin_, HeaderLength);
    if (!read.checkHeader()) return Start::Refused;
    begin_ += HeaderLength;
    const std::size_t body = std::min(read.missing(), buffered());
    if (body > 0) std::memcpy(read.grow(body), bytes_.data() + begin_, body);
    begin_ += body;
    return Start::Started;
}

InputBuffer::Peek InputBuffer::peekWhole(Message& reply) const {
    if (buffered() < HeaderLength) return Peek::Partial;
    std::memcpy(reply.data(), bytes_.data() + begin_, HeaderLength);
    if (!reply.checkHeader() || reply.totalLength() > bytes_.size()) return Peek::Refused;
    const std::size_t total = reply.totalLength();
    if (buffered() < total) return Peek::Partial;
    if (total > HeaderLength) {
        std::memcpy(reply.grow(total - HeaderLength), bytes_.data() + begin_ + HeaderLength, total - HeaderLength);
    }
    return Peek::Whole;
}

InputBuffer::Read InputBuffer::readFrom(int fd) {
    const ssize_t n = ::recv(fd, room(), roomSize(), MSG_DONTWAIT);
    if (n > 0) {
        end_ += static_cast<std::size_t>(n);
        return Read::Bytes;
    }
    if (n < 0 && errno == EINTR) return Read::Interrupted;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Read::Again;
    return Read::Ended;
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
