#pragma once
// The rest of a large message body, read from a stream socket piece by piece.

#include <boost/asio/socket_base.hpp>
#include <boost/system/error_code.hpp>
#include <cstddef>
#include <utility>

#include "Quorvane/RPC/MessageProtocol/Message.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

// The room to make for the next piece of `message`'s body (Message::readChunk, at least `least`),
// sized by the bytes that `socket` holds. A socket that holds none yet is waited for first: then
// the result is 0 and `resume` is called with the wait's error once the socket is readable; the
// caller reads again with `waited` set, and reads whatever comes then.
template <class Socket, class Resume>
std::size_t NextBodyPiece(Socket& socket, const Message& message, std::size_t least, bool waited, Resume resume) {
    boost::system::error_code failed;
    const std::size_t available = socket.available(failed);
    if (available == 0 && !failed && !waited) {
        socket.async_wait(boost::asio::socket_base::wait_read, std::move(resume));
        return 0;
    }
    return message.readChunk(least, available);
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
