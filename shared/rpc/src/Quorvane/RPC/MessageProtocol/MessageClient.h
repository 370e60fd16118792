#pragma once
// The client end of one framed-message connection: it joins the parts below, each in its own
// file, and runs the I/O loop's steps (reading, dispatching a reply, writing, failing, closing).
//
// Connecting runs the I/O loop on the caller's thread until the connect has completed
// (Connecting); after that every operation (send, close, the read and write handlers) runs on
// the loop's thread and the object's state has no lock, but for what callers' threads share with
// the loop: the hand-overs (HandOver), under one small lock, the spare buffers, under their own,
// and the count of awaited ids, atomic (the parts below). While the connection is idle (open,
// nothing written or waiting for a reply), trySend lets one request go out from the caller's
// thread at once (DirectSend), and the loop stops reading ("parks": ParkedSocket) so that the
// caller reads its reply itself (readReply; ReadHandOver says who reads). A request of trySend
// whose caller does not read its reply must be left to the loop (leaveRepliesToLoop).
//
// The parts, and the thread that touches each:
//   InputBuffer    bytes read and not handled, their framing; whoever reads (ReadHandOver)
//   ReadBodyRest   the rest of a reply's body that the input buffer does not hold
//                  (BodyReading.h); the loop
//   WriteQueue     queued messages and their gathered writes; the loop
//   SpareBuffers   buffers of written messages for the next ones; any thread, its own lock
//   ReplyTable     one-shot and persistent callbacks by id, awaited ids, failing them in id
//                  order; the loop (the awaited-id count: any thread)
//   DirectSend, ReadHandOver
//                  whether a caller may send itself, the request it sent, and who reads; both,
//                  under the hand-over lock
//   HandOver       the caller's path through an idle connection and that lock
//   ParkedSocket   the socket out of the reactor while the loop is parked; the loop
//   Closing        drain, half-close, linger, finish; the loop
//   Connecting     resolving, connecting, the socket's options; the connecting thread
//
// Replies are matched to their requests by message id: a one-shot callback is taken out of the
// table before it is called, a persistent one stays until it is removed. When the connection
// fails every one-shot callback receives ConnectionError, lowest id first; persistent callbacks
// are not called.

#include <boost/asio/deadline_timer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Quorvane/RPC/Expected.h"
#include "Quorvane/RPC/MessageProtocol/Closing.h"
#include "Quorvane/RPC/MessageProtocol/HandOver.h"
#include "Quorvane/RPC/MessageProtocol/InputBuffer.h"
#include "Quorvane/RPC/MessageProtocol/Message.h"
#include "Quorvane/RPC/MessageProtocol/ParkedSocket.h"
#include "Quorvane/RPC/MessageProtocol/ReplyTable.h"
#include "Quorvane/RPC/MessageProtocol/WriteQueue.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

class MessageClient : public std::enable_shared_from_this<MessageClient> {
    struct Private {
        explicit Private() = default;
    };

public:
    // Receives the reply body, or the error that ended the wait.
    using Callback = std::function<void(Expected<std::string>)>;
    using CloseHandler = std::function<void()>;

    // The transport's own errors; they are not Quorvane::RPC::Exception.
    class ConnectionError : public virtual std::exception {
    public:
        ConnectionError(std::string host, int port) : host(std::move(host)), port(port) {}
        const char* what() const noexcept override { return "ConnectionError"; }
        std::string host;
        int port;
    };
    class ConnectionTimeout : public ConnectionError {
    public:
        using ConnectionError::ConnectionError;
        const char* what() const noexcept override { return "ConnectionTimeout"; }
    };

    // How a connection watches its peer when nothing arrives: after `idle` seconds of silence it
    // sends a probe every `interval` seconds, and it is lost (ETIMEDOUT: every waiting request
    // fails with ConnectionError) once `count` probes went unanswered, or once a request has gone
    // unacknowledged for as long. A live peer answers the probes however slowly it replies, so
    // requests have no time-out of their own.
    struct KeepAlive {
        int idle = 30;
        int interval = 10;
        int count = 3;
    };
    // The settings that connections made from now on take (tests shorten them).
    static KeepAlive keepAlive();
    static void setKeepAlive(KeepAlive settings);

    static std::shared_ptr<MessageClient> create(boost::asio::io_context& io) {
        return std::make_shared<MessageClient>(Private(), io);
    }
    MessageClient(Private, boost::asio::io_context& io);
    // One-shot callbacks still registered receive ConnectionError.
    ~MessageClient();
    MessageClient(const MessageClient&) = delete;
    MessageClient& operator=(const MessageClient&) = delete;

    // Caller's thread, before the loop runs elsewhere. Raises the resolver's error when the
    // host cannot be resolved and ConnectionTimeout when no address accepted in time.
    void connect(const std::string& host, unsigned short port, boost::posix_time::time_duration timeout);

    // Loop thread only. Queues a message and registers its callback; returns the message id
    // (the next free one when the message's own is still awaited: the counter wrapped).
    // Raises ConnectionError when the socket is not open (or is closing) and
    // std::runtime_error "Message is too long: ..." for an over-long body.
    unsigned int send(const std::string& body, Callback callback, bool persistent);
    unsigned int send(Message&& message, Callback callback, bool persistent);
    // As above, building the message from a buffer of header room and body (Message::Framed)
    // once the socket is known to be open.
    unsigned int send(Message::Framed, std::string&& framed, Callback callback, bool persistent);

    // Any thread. When the connection is idle, sends `message` from the calling thread and
    // registers `callback` for its reply, as a one-shot callback; a part that the socket does
    // not take at once is written by the loop. Returns false, with both arguments left as they
    // were, when the connection is not idle: the send is then reserved (as by reserveSend) and
    // must be made through the loop.
    bool trySend(Message& message, Callback& callback) { return handOver_.trySend(message, callback); }
    // Any thread but the loop's. While the loop is parked and the request of trySend is `id`,
    // reads the socket on the calling thread until its reply has been given to its callback (on
    // this thread): true. Returns false at once when that is not the case; gives reading back to
    // the loop and returns false when anything but that reply comes first, the connection ends
    // or fails, the loop wants to read or has taken the request over, `deadline` passes, or the
    // wait check (Wait.h) is due: the check then runs once reading was given back, and what it
    // raises leaves.
    bool readReply(unsigned int id, std::chrono::steady_clock::time_point deadline) {
        return handOver_.readReply(id, deadline);
    }
    // Any thread. The request of trySend, if it still waits, is the loop's to read.
    void leaveRepliesToLoop() { handOver_.leaveRepliesToLoop(); }
    // Any thread: a send through the loop is on its way. Until it has been made and
    // releaseSend() has run on the loop's thread, no request leaves from a caller's thread, so
    // that requests go out in the order in which they were made.
    void reserveSend() { handOver_.reserve(); }
    void releaseSend() {
        if (handOver_.release() == 0) refreshIdle();
    }

    // Loop thread only.
    void removePersistentCallback(unsigned int id) { replies_.removePersistent(id); }

    // Any thread. A buffer with room for a header (as Message::framedBuffer) for the next
    // outgoing message: one that a written message left, its capacity kept, or a new one. A
    // stream of large requests then costs no allocation, and no page faults, per request.
    std::string spareBuffer() { return spare_.take(); }
    // Any thread. Keeps the buffer of a message that has been written for spareBuffer (a few
    // of them, of moderate size; any other is freed).
    void keepBuffer(std::string&& buffer) { spare_.keep(std::move(buffer)); }

    // Loop thread only; idempotent. Writes out every message already queued, shuts the sending
    // direction down and closes the socket as soon as the peer has acknowledged every byte and
    // answered every one-shot request (or has closed its end; replies that come meanwhile reach
    // their callbacks); one-shot callbacks still waiting then receive ConnectionError. `done` is
    // called once the socket is closed (at once when it is already closed). Sending is refused
    // from the start of the close.
    void close(CloseHandler done = CloseHandler());

    // Loop thread only. Drops the one-shot callback of `id` (nobody waits for its reply any
    // more): its reply, should it come, is dropped, and a close does not wait for it.
    void forget(unsigned int id);

    // Loop thread, or any thread once the loop has stopped for good (Client::close). Ends the
    // connection as lost: one-shot callbacks receive ConnectionError and the socket is closed.
    // The I/O handlers do this themselves when an exception leaves them; an owner whose loop met
    // an exception elsewhere calls it.
    void fail() noexcept;

    // Any thread. False when no request of this connection awaits a reply under `id`; true
    // when one may (ids are counted by slot, so another id of the same slot answers true too).
    // The ids come from a counter that wraps: a request whose id comes round again while that
    // id's request still waits takes another (Message::renumber) before it is sent.
    bool mayAwait(unsigned int id) const { return replies_.mayAwait(id); }

    bool isOpen() const { return open() && !closing_.closing(); }
    const std::string& host() const { return host_; }
    int port() const { return port_; }

private:
    template <class F> void guarded(const char* where, F&& handler);
    void startRead();
    void handleRead(const boost::system::error_code& ec, std::size_t bytes);
    void processInput();
    void readBody();
    bool completeMessage();
    void dispatch(unsigned int id, std::string body);
    void queueWrite(Message&& message);
    void startWrite();
    void handleWrite(const boost::system::error_code& ec);
    void handleError();
    void takeDirect();
    void refreshIdle();
    bool parkReading();
    void resumeReading();
    void stopParking();
    void giveBackReading();
    void halfClose();
    bool delivered();
    void awaitDelivery();
    void shutdownSocket();
    void failAwaited(bool lost);
    void failPending() { failAwaited(false); }
    void finishClose();
    void checkOpen() const;
    bool open() const { return socket_.is_open() || parked_.out(); }
    bool rejoinReactor();

    boost::asio::io_context& io_;
    std::string host_;
    int port_ = 0;
    boost::asio::ip::tcp::socket socket_;
    boost::asio::deadline_timer timer_;  // the close's linger

    // The loop's reading (while it reads: see ReadHandOver), its writing and its replies.
    InputBuffer in_;
    Message read_;  // the message being completed
    WriteQueue writes_;
    SpareBuffers spare_;
    ReplyTable replies_;
    Closing closing_;

    // The request that a caller's thread sends, and who reads.
    HandOver handOver_;
    ParkedSocket parked_;
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
