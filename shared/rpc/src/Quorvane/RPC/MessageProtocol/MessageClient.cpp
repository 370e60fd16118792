#include "Quorvane/RPC/MessageProtocol/MessageClient.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/core/demangle.hpp>
#include <typeinfo>
#include <utility>

#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/MessageProtocol/BodyReading.h"
#include "Quorvane/RPC/MessageProtocol/Connecting.h"
#include "Quorvane/RPC/Wait.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

MessageClient::MessageClient(Private, boost::asio::io_context& io)
    : io_(io), socket_(io), timer_(io), handOver_(in_, replies_, [this] { giveBackReading(); }) {}

MessageClient::~MessageClient() {
    // Only reached when no operation holds a share any more; nobody else can be waiting for
    // these callbacks, so they are told the connection is gone rather than left hanging.
    failPending();
}

// ---- connecting ------------------------------------------------------------------------------

void MessageClient::connect(const std::string& host, unsigned short port,
                            boost::posix_time::time_duration timeout) {
    host_ = host;
    port_ = port;
    if (!ConnectSocket(io_, socket_, host, port, timeout)) throw ConnectionTimeout(host_, port_);
    const KeepAlive settings = keepAlive();
    ConfigureSocket(socket_, settings.idle, settings.interval, settings.count);
    handOver_.open(socket_.native_handle());
    startRead();
    refreshIdle();
}

// ---- the loop's reading ----------------------------------------------------------------------

// Every handler runs guarded: an exception that leaves it (a buffer that cannot grow, for one)
// fails this connection as a lost one, and nothing else.
template <class F> void MessageClient::guarded(const char* where, F&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        QUORVANE_LOG(Logging::ERROR) << "MessageClient::" << where << ": caught "
                                     << boost::core::demangle(typeid(e).name()) << ": " << e.what()
                                     << "; the connection is closed";
        fail();
    } catch (...) {
        QUORVANE_LOG(Logging::ERROR) << "MessageClient::" << where
                                     << ": caught unknown exception; the connection is closed";
        fail();
    }
}

void MessageClient::fail() noexcept {
    try {
        handleError();
    } catch (...) {
        // The callbacks have been told as far as possible; the socket must not stay open.
        boost::system::error_code ignored;
        socket_.close(ignored);
    }
}

void MessageClient::startRead() {
    if (parkReading()) return;
    in_.compact();
    socket_.async_read_some(boost::asio::buffer(in_.room(), in_.roomSize()),
                            [self = shared_from_this()](const boost::system::error_code& ec, std::size_t n) {
                                self->guarded("read", [&] { self->handleRead(ec, n); });
                            });
}

void MessageClient::handleRead(const boost::system::error_code& ec, std::size_t bytes) {
    if (ec) {
        handleError();
        return;
    }
    in_.filled(bytes);
    processInput();
}

// Every complete message in the buffer is handled before the next read; the rest of a body that
// the buffer does not hold is read into the message in chunks (readBody).
void MessageClient::processInput() {
    for (;;) {
        const InputBuffer::Start start = in_.startMessage(read_);
        if (start != InputBuffer::Start::Started) {
            start == InputBuffer::Start::Partial ? startRead() : handleError();
            return;
        }
        if (read_.missing() > 0) {
            readBody();
            return;
        }
        if (!completeMessage()) return;
    }
}

// The rest of a body that the input buffer does not hold goes straight into the message.
void MessageClient::readBody() {
    const auto inLoop = [this](auto step) {
        return [self = shared_from_this(), step = std::move(step)](const auto&... args) {
            self->guarded("read", [&] { step(args...); });
        };
    };
    ReadBodyRest(socket_, read_, in_.capacity(), inLoop, [this](const boost::system::error_code& ec) {
        if (ec) {
            handleError();
        } else if (completeMessage()) {
            processInput();
        }
    });
}

bool MessageClient::completeMessage() {
    if (!read_.decode_body()) {
        handleError();
        return false;
    }
    const unsigned int id = read_.id();
    dispatch(id, read_.takeBody());
    // A callback may have closed the connection.
    return open();
}

void MessageClient::dispatch(unsigned int id, std::string body) {
    Callback callback;
    bool found = replies_.takeOneShot(id, callback);
    if (!found && !handOver_.busy()) {
        // Perhaps the reply to a request sent from the caller's thread.
        takeDirect();
        if (!writes_.writing() && !writes_.empty()) startWrite();
        found = replies_.takeOneShot(id, callback);
    }
    if (!found && !replies_.findPersistent(id, callback)) {
        QUORVANE_LOG(Logging::ERROR) << "Client received response with unknown message id: " << id;
        refreshIdle();
        return;
    }
    // Before the callback: a caller that it wakes may send its next request at once.
    refreshIdle();
    ReplyTable::Deliver(callback, std::move(body));
    // A close that waited for this reply can end now.
    if (closing_.halfClosed() && open() && delivered()) finishClose();
}

// ---- sending through the loop ----------------------------------------------------------------

void MessageClient::checkOpen() const {
    if (!isOpen()) {
        QUORVANE_LOG(Logging::ERROR) << "RPC::MessageProtocol::MessageClient: send failed because socket is not open.";
        throw ConnectionError(host_, port_);
    }
}

unsigned int MessageClient::send(const std::string& body, Callback callback, bool persistent) {
    checkOpen();
    return send(Message(body), std::move(callback), persistent);
}

unsigned int MessageClient::send(Message::Framed tag, std::string&& framed, Callback callback, bool persistent) {
    checkOpen();
    return send(Message(tag, std::move(framed)), std::move(callback), persistent);
}

unsigned int MessageClient::send(Message&& message, Callback callback, bool persistent) {
    checkOpen();
    takeDirect();  // a request sent from the caller's thread holds its id too
    const unsigned int id = replies_.add(message, std::move(callback), persistent);
    queueWrite(std::move(message));
    return id;
}

void MessageClient::queueWrite(Message&& message) {
    takeDirect();  // a direct request goes first
    writes_.push(std::move(message));
    if (!writes_.writing()) startWrite();
    resumeReading();  // its reply is the loop's to read
}

// Everything queued so far goes out in one gathering write.
void MessageClient::startWrite() {
    if (!rejoinReactor()) {
        handleError();
        return;
    }
    boost::asio::async_write(socket_, writes_.nextWrite(),
                             [self = shared_from_this()](const boost::system::error_code& ec, std::size_t) {
                                 self->guarded("write", [&] { self->handleWrite(ec); });
                             });
}

void MessageClient::handleWrite(const boost::system::error_code& ec) {
    if (ec) {
        writes_.clear();
        handleError();
        return;
    }
    writes_.written(spare_);
    if (!writes_.empty()) {
        startWrite();
    } else if (closing_.closing()) {
        halfClose();
    } else {
        refreshIdle();
    }
}

// ---- the hand-overs with callers' threads (HandOver) -----------------------------------------

// Loop thread. Takes direct sending back and takes over a direct request: its callback joins the
// others and the unsent rest of its message goes to the front of the write queue (nothing is
// being written then: direct sends happen only on an idle connection). When it takes a request
// over while reading is parked, reading comes back to the loop (HandOver::takeOver): every step
// that calls this keeps the request's reply read, whether it reads again itself (a send, the
// close, the give-back) or not (a forget). With no request out, parked reading stays parked.
void MessageClient::takeDirect() {
    handOver_.takeOver([this](unsigned int id, Callback&& callback) { replies_.adopt(id, std::move(callback)); },
                       [this](Message&& rest, std::size_t written) { writes_.pushFrontRest(std::move(rest), written); });
}

// Loop thread. Allows direct sends again once nothing is written or waited for (unless they
// are allowed already, or a direct request is out).
void MessageClient::refreshIdle() {
    if (!handOver_.busy() || replies_.awaitsOneShot() || !writes_.empty() || writes_.writing() ||
        closing_.closing() || !open()) {
        return;
    }
    handOver_.allow();
}

// Any thread. The loop takes the request of trySend over (and writes the rest of its message),
// and reads again.
void MessageClient::giveBackReading() {
    boost::asio::post(io_, [self = shared_from_this()] {
        self->guarded("read", [&] {
            self->takeDirect();
            if (!self->writes_.writing() && !self->writes_.empty()) self->startWrite();
            self->resumeReading();
        });
    });
}

// Loop thread, instead of the next read: an idle connection is read by the caller that waits
// for its reply. Not while a request of trySend waits: its caller may have found the loop
// reading and wait for the loop to read its reply.
bool MessageClient::parkReading() {
    if (handOver_.busy() || closing_.closing() || replies_.hasPersistent() || !open() || !handOver_.park()) return false;
    parked_.park(io_, socket_);
    return true;
}

// Loop thread: before anything of the loop touches the socket. False when the reactor refused it
// (the socket is closed then, and no caller sends on its number any more: direct sending is taken
// back first, with a direct request that is out).
bool MessageClient::rejoinReactor() {
    return parked_.rejoin(socket_, [this] { takeDirect(); });
}

// Loop thread: reads again, first what a caller left in the buffer. A caller that is reading is
// recalled; it gives reading back itself, and this runs again.
void MessageClient::resumeReading() {
    if (!rejoinReactor()) {
        handleError();
        return;
    }
    if (handOver_.resume() != HandOver::Resumed::Resumed) return;
    parked_.unpark();
    if (open()) processInput();
}

// Loop thread, when the connection ends: nothing is read any more, and the input buffer is not
// touched again by the loop.
void MessageClient::stopParking() {
    handOver_.stop();
    parked_.unpark();
    rejoinReactor();
}

// ---- failure and closing ---------------------------------------------------------------------

void MessageClient::handleError() {
    failAwaited(true);
    // A close that waited for the queue to drain is over as well.
    if (closing_.closing()) finishClose();
}

// Every one-shot callback receives ConnectionError. `lost`: the socket is closed first (a write
// still in flight then no longer reads the queued buffers), and what a callback raises is logged,
// naming the step as readers of the log have always searched for it.
void MessageClient::failAwaited(bool lost) {
    stopParking();
    takeDirect();
    ReplyTable::Pending taken = replies_.takeAllOneShot();
    if (lost) {
        shutdownSocket();
        writes_.clear();
    }
    ReplyTable::Fail(taken, [this] { return std::make_exception_ptr(ConnectionError(host_, port_)); },
                     lost ? "MessageClient::handle_error: caught exception from the client callback. Reason: " : nullptr);
}

void MessageClient::close(CloseHandler done) {
    if (!open()) {
        if (done) done();
        return;
    }
    if (!closing_.begin(std::move(done))) return;
    takeDirect();
    resumeReading();
    // Messages already queued are written out first; handleWrite goes on with the close.
    if (writes_.writing()) return;
    if (writes_.empty()) {
        halfClose();
    } else {
        startWrite();
    }
}

// Everything queued has been written. The sending direction is shut down, so the peer sees the
// end of the stream after the last request, and the socket is closed as soon as the peer's end
// has everything and every awaited reply has come (Closing). The peer's own end may stay open.
// Replies that arrive meanwhile reach their callbacks; the end of the stream, or an error,
// finishes the close at once. The owner bounds the whole close (Client: 4 seconds), and forgets
// the requests that nobody waits for any more (forget).
void MessageClient::halfClose() {
    boost::system::error_code error;
    socket_.shutdown(boost::asio::ip::tcp::socket::shutdown_send, error);
    if (error) {
        finishClose();
        return;
    }
    closing_.shutDown();
    awaitDelivery();
}

bool MessageClient::delivered() { return !replies_.awaitsOneShot() && SocketDrained(socket_.native_handle()); }

void MessageClient::awaitDelivery() {
    if (!closing_.closing() || !open()) return;
    if (delivered()) {
        finishClose();
        return;
    }
    timer_.expires_from_now(closing_.nextLinger());
    timer_.async_wait([self = shared_from_this()](const boost::system::error_code& ec) {
        if (ec) return;
        self->guarded("close", [&] { self->awaitDelivery(); });
    });
}

void MessageClient::forget(unsigned int id) {
    takeDirect();
    replies_.forget(id);
    if (closing_.halfClosed() && open() && delivered()) {
        finishClose();
        return;
    }
    refreshIdle();
}

void MessageClient::finishClose() {
    if (writes_.writing()) return;  // still writing: handleWrite comes back here
    std::vector<CloseHandler> handlers = closing_.finish();
    boost::system::error_code ignored;
    timer_.cancel(ignored);
    writes_.clear();
    shutdownSocket();
    failPending();
    Closing::RunHandlers(handlers);
}

void MessageClient::shutdownSocket() {
    if (!open()) return;
    CloseSocket(socket_);
    handOver_.closeReadFd();
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
