#pragma once
// A connection of the message server: reads framed requests, hands them to the message handler
// one at a time with a reply function, and writes the replies back framed under the request's
// id, in the order of the reply calls. The replies to the requests of one read go out together.
//
// Everything runs on the server's event-loop thread. It is made of the parts that the client end
// of a connection has too (MessageClient), each in its own file, used as a server uses them:
//   InputBuffer    requests read and not handled, their framing; smaller than the client end's
//                  (SessionCapacity), and a request held whole is handed on from where it lies
//   ReadBodyRest   the rest of the body of a request longer than the buffer, read into
//                  `request_` (BodyReading.h)
//   WriteQueue     replies not written yet and their gathered writes, which may go out in part
// Its own: the batching of the replies to one read, the reply function, and leaving the server
// (leave) apart from closing the socket (which the last pending operation does).

#include <cstddef>
#include <memory>
#include <set>
#include <string>

#include "Quorvane/RPC/MessageProtocol/AbstractMessageSession.h"
#include "Quorvane/RPC/MessageProtocol/InputBuffer.h"
#include "Quorvane/RPC/MessageProtocol/Message.h"
#include "Quorvane/RPC/MessageProtocol/WriteQueue.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

// Every started session of a message server, until it leaves. Together with its pending socket
// operations, this keeps a session alive.
using SessionList = std::set<std::shared_ptr<AbstractMessageSession>>;

class MessageSession : public AbstractMessageSession, public std::enable_shared_from_this<MessageSession> {
public:
    MessageSession(boost::asio::io_context& io, SessionList& sessions, MessageHandler& handler);
    ~MessageSession() override;

    // Prepares a freshly accepted session and starts reading.
    void start();
    // Queues one framed reply. It goes out at once unless requests are being handled (then with
    // the other replies at the end of the batch) or a write is in flight (then with the next
    // one). Raises std::runtime_error for a body that is too long, before anything is queued.
    void write(unsigned int id, const std::string& body);
    // Ends the session's membership in the server: no further read is started; queued replies
    // still go out. The handler hears of it once, however often this runs.
    void leave();
    // Closes the session at once, dropping queued replies (a failure inside its handling).
    void abandon() noexcept;

private:
    template <class F> void guarded(const char* where, F&& handler);
    // Reading: the socket is read in pieces into the input buffer, and every request it holds
    // whole is handled, from where it lies, before the next read; so one read usually brings
    // header and body together. The body of a request longer than the buffer is read into
    // `request_` (BodyReading.h).
    void readMore();
    void onRead(const boost::system::error_code& error, std::size_t count);
    void handleInput();
    // Holds replies back while it lives (the requests of one read are being handled), and writes
    // them when it ends.
    class ReplyBatch;
    void readBody();
    // Hands one request to the handler; false when the body could not be decoded.
    bool deliver(const char* body, std::size_t size);

    // Writing: replies wait in the write queue; flush() hands as many as the socket takes to one
    // gathering write, and an asynchronous write takes the rest, together with replies queued
    // meanwhile.
    void flush();
    void writeNext();
    void onWritten(const boost::system::error_code& error, std::size_t written);
    void writeFailed();

    SessionList& sessions_;

    InputBuffer in_{InputBuffer::SessionCapacity};
    Message request_;  // the header of the request being read (with its body when large or compressed)
    std::string body_;  // the request's body as handed to the handler, reused from request to request

    WriteQueue writes_;
    bool holdWrites_ = false;  // a ReplyBatch lives: replies wait for its end
    bool writeFailed_ = false;
    bool left_ = false;
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
