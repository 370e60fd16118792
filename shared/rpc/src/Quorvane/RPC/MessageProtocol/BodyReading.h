#pragma once
// The rest of a large message body, read from a stream socket piece by piece: the loop that both
// ends of a connection run for a body that their input buffer does not hold (InputBuffer), the
// client end for a reply, a server's session for a request.

#include <boost/asio/buffer.hpp>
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

// Reads the rest of `message`'s body from `socket` into it, a piece at a time (NextBodyPiece, in
// pieces of at least `least`: the capacity of the end's input buffer), and then calls `done` once
// with the error that ended the reading, or with none when the body is whole. Until then the end
// starts no other read of the socket and leaves `message` alone.
//
// The reading runs in the socket's completion handlers, each of which `handler(step)` makes from
// a step: the end's own wrapper, which keeps the end alive while the handler waits and deals with
// what a step raises (a buffer that cannot grow, say). `done` runs inside such a handler too.
template <class Socket, class Handler, class Done>
void ReadBodyRest(Socket& socket, Message& message, std::size_t least, const Handler& handler, const Done& done,
                  bool waited = false) {
    auto resume = handler([&socket, &message, least, handler, done](const boost::system::error_code& error) {
        if (error) {
            done(error);
        } else {
            ReadBodyRest(socket, message, least, handler, done, true);
        }
    });
    const std::size_t piece = NextBodyPiece(socket, message, least, waited, std::move(resume));
    if (piece == 0) return;  // waits for bytes
    char* room = message.grow(piece);
    auto read = [&socket, &message, least, handler, done, piece](const boost::system::error_code& error,
                                                                 std::size_t n) {
        message.shrink(piece - n);  // room that the read did not fill
        if (error || message.missing() == 0) {
            done(error);
        } else {
            ReadBodyRest(socket, message, least, handler, done);
        }
    };
    socket.async_read_some(boost::asio::buffer(room, piece), handler(std::move(read)));
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
