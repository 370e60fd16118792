#include "Quorvane/RPC/MessageProtocol/MessageClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/asio/post.hpp>
#include <boost/core/demangle.hpp>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <typeinfo>
#include <utility>

#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/MessageProtocol/BodyReading.h"
#include "Quorvane/RPC/Wait.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

namespace {

template <class F> void LogFailure(const char* what, F&& operation) {
    try {
        operation();
    } catch (const std::exception& e) {
        QUORVANE_LOG(Logging::ERROR) << what << "caught " << boost::core::demangle(typeid(e).name()) << ": "
                                     << e.what();
    } catch (...) {
        QUORVANE_LOG(Logging::ERROR) << what << "caught unknown exception";
    }
}

std::mutex sKeepAliveMutex;
MessageClient::KeepAlive sKeepAlive;

// True as soon as `fd` has bytes to read, false after a short while without sleeping
// (Detail::SpinUntil): a reply on a fast connection then costs no wake-up of its reading caller.
bool InputSoon(int fd) {
    return Detail::SpinUntil([fd] {
        pollfd ready{fd, POLLIN, 0};
        return ::poll(&ready, 1, 0) > 0;
    });
}

// Turns keep-alive on for a connected socket (see MessageClient::KeepAlive). A setting that the
// system refuses is logged; the connection goes on without it.
void EnableKeepAlive(int fd, const MessageClient::KeepAlive& settings) {
    const int on = 1;
    const unsigned int userTimeout = static_cast<unsigned int>(settings.idle + settings.interval * settings.count) * 1000u;
    const struct {
        int level, name;
        const void* value;
        socklen_t size;
        const char* text;
    } options[] = {
        {SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on, "SO_KEEPALIVE"},
        {IPPROTO_TCP, TCP_KEEPIDLE, &settings.idle, sizeof settings.idle, "TCP_KEEPIDLE"},
        {IPPROTO_TCP, TCP_KEEPINTVL, &settings.interval, sizeof settings.interval, "TCP_KEEPINTVL"},
        {IPPROTO_TCP, TCP_KEEPCNT, &settings.count, sizeof settings.count, "TCP_KEEPCNT"},
        {IPPROTO_TCP, TCP_USER_TIMEOUT, &userTimeout, sizeof userTimeout, "TCP_USER_TIMEOUT"},
    };
    for (const auto& option : options) {
        if (::setsockopt(fd, option.level, option.name, option.value, option.size) != 0) {
            QUORVANE_LOG(Logging::WARNING) << "MessageClient::connect: " << option.text
                                           << " not set: " << std::strerror(errno);
        }
    }
}

}  // namespace

MessageClient::KeepAlive MessageClient::keepAlive() {
    const std::lock_guard<std::mutex> lock(sKeepAliveMutex);
    return sKeepAlive;
}

void MessageClient::setKeepAlive(KeepAlive settings) {
    const std::lock_guard<std::mutex> lock(sKeepAliveMutex);
    sKeepAlive = settings;
}

MessageClient::MessageClient(Private, boost::asio::io_context& io)
    : io_(io), in_(InputBufferSize), socket_(io), timer_(io) {}

MessageClient::~MessageClient() {
    // Only reached when no operation holds a share any more; nobody else can be waiting for
    // these callbacks, so they are told the connection is gone rather than left hanging.
    failPending();
    if (readFd_ >= 0) ::close(readFd_);
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

void MessageClient::connect(const std::string& host, unsigned short port,
                            boost::posix_time::time_duration timeout) {
    host_ = host;
    port_ = port;

    boost::asio::ip::tcp::resolver resolver(io_);
    boost::system::error_code resolveError;
    auto endpoints =
        resolver.resolve(host, std::to_string(port), boost::asio::ip::tcp::resolver::address_configured, resolveError);
    if (resolveError) {
        // A machine whose only interface is the loopback one configures no address family in
        // the resolver's sense; loopback and literal addresses must still resolve there.
        endpoints = resolver.resolve(host, std::to_string(port));
    }

    auto self = shared_from_this();
    connecting_ = true;
    timer_.expires_from_now(timeout);
    timer_.async_wait([self](const boost::system::error_code& ec) {
        if (!ec) {
            if (!self->connecting_) return;  // the connect completed just before
            QUORVANE_LOG(Logging::INFO) << "Connection timeout detected. Closing the socket!";
            boost::system::error_code ignored;
            self->socket_.close(ignored);
        } else if (ec != boost::asio::error::operation_aborted) {
            QUORVANE_LOG(Logging::ERROR) << "Unexpected error_code in connection timeout handler: " << ec.message();
        }
    });

    struct Outcome {
        bool done = false;
        boost::system::error_code ec = boost::asio::error::would_block;
    };
    auto outcome = std::make_shared<Outcome>();
    boost::asio::async_connect(
        socket_, endpoints, [outcome](const boost::system::error_code& ec, const boost::asio::ip::tcp::endpoint&) {
            outcome->ec = ec;
            outcome->done = true;
        });
    // The wait wakes every slice for the wait check (Wait.h); a check that raises abandons the
    // connect.
    try {
        while (!outcome->done) {
            if (io_.run_one_for(std::chrono::duration_cast<std::chrono::steady_clock::duration>(WaitSlice)) != 0) {
                continue;
            }
            if (io_.stopped()) break;
            RunWaitCheck();
        }
    } catch (...) {
        connecting_ = false;
        boost::system::error_code ignored;
        timer_.cancel(ignored);
        socket_.close(ignored);
        throw;
    }
    connecting_ = false;

    if (!outcome->done || outcome->ec || !socket_.is_open()) {
        boost::system::error_code ignored;
        timer_.cancel(ignored);
        socket_.close(ignored);
        throw ConnectionTimeout(host_, port_);
    }

    QUORVANE_LOG(Logging::TRACE) << "Timer: Connection succeeded. Canceling the timer.";
    boost::system::error_code ignored;
    timer_.cancel(ignored);
    // Small request and reply messages must not wait for the delayed acknowledgement.
    socket_.set_option(boost::asio::ip::tcp::no_delay(true), ignored);
    EnableKeepAlive(socket_.native_handle(), keepAlive());
    {
        const std::lock_guard<std::mutex> lock(directMutex_);
        directFd_ = socket_.native_handle();
        readFd_ = ::fcntl(directFd_, F_DUPFD_CLOEXEC, 0);
        wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (readFd_ < 0 || wakeFd_ < 0) {  // then the loop reads every reply
            if (readFd_ >= 0) ::close(readFd_);
            if (wakeFd_ >= 0) ::close(wakeFd_);
            readFd_ = wakeFd_ = -1;
        }
    }
    startRead();
    refreshIdle();
}

// ---- reading ---------------------------------------------------------------------------------

// The socket is read in large pieces into a stream buffer, and every complete message in it is
// handled before the next read, so a burst of replies costs one read rather than two per reply.
// The rest of a body that does not fit is read into the message in chunks (Message::readChunk):
// the buffer grows with the bytes that arrive, not with the length that a header announces.
//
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
    if (inBegin_ == inEnd_) {
        inBegin_ = inEnd_ = 0;
    } else if (inBegin_ > 0) {
        std::memmove(in_.data(), in_.data() + inBegin_, inEnd_ - inBegin_);
        inEnd_ -= inBegin_;
        inBegin_ = 0;
    }
    socket_.async_read_some(boost::asio::buffer(in_.data() + inEnd_, in_.size() - inEnd_),
                            [self = shared_from_this()](const boost::system::error_code& ec, std::size_t n) {
                                self->guarded("read", [&] { self->handleRead(ec, n); });
                            });
}

void MessageClient::handleRead(const boost::system::error_code& ec, std::size_t bytes) {
    if (ec) {
        handleError();
        return;
    }
    inEnd_ += bytes;
    processInput();
}

void MessageClient::processInput() {
    while (inEnd_ - inBegin_ >= HeaderLength) {
        read_.reset();
        std::memcpy(read_.data(), in_.data() + inBegin_, HeaderLength);
        if (!read_.checkHeader()) {
            handleError();
            return;
        }
        inBegin_ += HeaderLength;
        const std::size_t buffered = std::min(read_.missing(), inEnd_ - inBegin_);
        if (buffered > 0) std::memcpy(read_.grow(buffered), in_.data() + inBegin_, buffered);
        inBegin_ += buffered;
        if (read_.missing() > 0) {
            readBody();
            return;
        }
        if (!completeMessage()) return;
    }
    startRead();
}

void MessageClient::readBody(bool waited) {
    const auto resume = [self = shared_from_this()](const boost::system::error_code& ec) {
        self->guarded("read", [&] {
            if (ec) {
                self->handleError();
            } else {
                self->readBody(true);
            }
        });
    };
    const std::size_t chunk = NextBodyPiece(socket_, read_, InputBufferSize, waited, resume);
    if (chunk == 0) return;  // waits for bytes
    char* room = read_.grow(chunk);
    socket_.async_read_some(boost::asio::buffer(room, chunk),
                            [self = shared_from_this(), chunk](const boost::system::error_code& ec, std::size_t n) {
                                self->guarded("read", [&] { self->handleReadBody(ec, chunk - n); });
                            });
}

void MessageClient::handleReadBody(const boost::system::error_code& ec, std::size_t unused) {
    read_.shrink(unused);
    if (ec) {
        handleError();
        return;
    }
    if (read_.missing() > 0) {
        readBody();
        return;
    }
    if (completeMessage()) processInput();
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
    auto oneShot = callbacks_.find(id);
    if (oneShot == callbacks_.end() && idleCached_) {
        // Perhaps the reply to a request sent from the caller's thread.
        takeDirect();
        if (inFlight_ == 0 && !writeQueue_.empty()) startWrite();
        oneShot = callbacks_.find(id);
    }
    if (oneShot != callbacks_.end()) {
        callback = std::move(oneShot->second);
        callbacks_.erase(oneShot);
        answerId(id);
    } else {
        auto kept = persistentCallbacks_.find(id);
        if (kept == persistentCallbacks_.end()) {
            QUORVANE_LOG(Logging::ERROR) << "Client received response with unknown message id: " << id;
            refreshIdle();
            return;
        }
        // A copy: the callback may remove itself while it runs.
        callback = kept->second;
    }
    // Before the callback: a caller that it wakes may send its next request at once.
    refreshIdle();
    try {
        callback(Expected<std::string>(std::move(body)));
    } catch (const std::exception& e) {
        QUORVANE_LOG(Logging::ERROR) << "Caught exception from the client callback: " << e.what();
    } catch (...) {
        QUORVANE_LOG(Logging::ERROR) << "Caught exception from the client callback: unknown exception.";
    }
    // A close that waited for this reply can end now.
    if (closing_ && halfClosed_ && open() && delivered()) finishClose();
}

// ---- sending ---------------------------------------------------------------------------------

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
    // The ids come from a counter that wraps: an id that comes round again while its request is
    // still awaited (a reply held for long) would take that request's reply. The new request
    // takes the next free one (its sender gives it one that mayAwait does not know, as a rule).
    while (callbacks_.count(message.id()) != 0 || persistentCallbacks_.count(message.id()) != 0) message.renumber();
    const unsigned int id = message.id();
    auto& map = persistent ? persistentCallbacks_ : callbacks_;
    map.emplace(id, std::move(callback));
    awaitId(id);
    queueWrite(std::move(message));
    return id;
}

void MessageClient::removePersistentCallback(unsigned int id) {
    if (persistentCallbacks_.erase(id) != 0) answerId(id);
}

std::string MessageClient::spareBuffer() {
    std::string buffer;
    {
        const std::lock_guard<std::mutex> lock(spareMutex_);
        if (!spare_.empty()) {
            buffer = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    buffer.assign(HeaderLength, '\0');
    return buffer;
}

void MessageClient::keepBuffer(std::string&& buffer) {
    if (buffer.capacity() < MinSpareCapacity || buffer.capacity() > MaxSpareCapacity) return;
    std::string kept = std::move(buffer);
    const std::lock_guard<std::mutex> lock(spareMutex_);
    if (spare_.size() < MaxSpareBuffers) spare_.push_back(std::move(kept));
}

// ---- sending from the caller's thread --------------------------------------------------------

// A synchronous call on an idle connection would otherwise cost one more thread wake-up than the
// round trip itself: the loop, asleep in the reactor, is woken only to write the request.

bool MessageClient::trySend(Message& message, Callback& callback) {
    std::unique_lock<std::mutex> lock(directMutex_);
    if (!directAllowed_) {
        ++reserved_;
        return false;
    }
    directAllowed_ = false;
    iovec pieces[2] = {{message.data(), message.size()},
                       {const_cast<char*>(message.tailData()), message.tailSize()}};
    msghdr header{};
    header.msg_iov = pieces;
    header.msg_iovlen = message.tailSize() == 0 ? 1 : 2;
    const ssize_t n = ::sendmsg(directFd_, &header, MSG_DONTWAIT | MSG_NOSIGNAL);
    const std::size_t sent = n > 0 ? static_cast<std::size_t>(n) : 0;
    direct_.active = true;
    direct_.id = message.id();
    awaitId(direct_.id);
    direct_.callback = std::move(callback);
    if (sent == message.wireSize()) return true;
    // The loop writes the rest before anything else (or meets the socket's error doing so).
    direct_.hasRest = true;
    direct_.rest = std::move(message);
    direct_.restOffset = sent;
    lock.unlock();
    giveBackReading();
    return true;
}

// Any thread. The loop takes the request of trySend over (and writes the rest of its message),
// and reads again.
void MessageClient::giveBackReading() {
    boost::asio::post(io_, [self = shared_from_this()] {
        self->guarded("read", [&] {
            self->takeDirect();
            if (self->inFlight_ == 0 && !self->writeQueue_.empty()) self->startWrite();
            self->resumeReading();
        });
    });
}

void MessageClient::leaveRepliesToLoop() {
    {
        const std::lock_guard<std::mutex> lock(directMutex_);
        if (!parked_ || borrowed_ || !direct_.active) return;
    }
    giveBackReading();
}

// ---- reading on the caller's thread ----------------------------------------------------------

// Loop thread, instead of the next read: an idle connection is read by the caller that waits
// for its reply. Not while a request of trySend waits: its caller may have found the loop
// reading and wait for the loop to read its reply.
bool MessageClient::parkReading() {
    if (!idleCached_ || closing_ || !persistentCallbacks_.empty() || !open()) return false;
    {
        const std::lock_guard<std::mutex> lock(directMutex_);
        if (readFd_ < 0 || direct_.active || reserved_ != 0) return false;
        parked_ = true;
        resumeWanted_ = false;
    }
    parkedWork_.emplace(io_.get_executor());
    leaveReactor();
    return true;
}

// Loop thread. While parked, the loop watches nothing of the socket: the reactor would otherwise
// wake the loop's thread for every reply that a caller reads itself.
void MessageClient::leaveReactor() {
    boost::system::error_code error;
    protocol_ = socket_.local_endpoint(error).protocol();
    if (error) return;
    const int fd = socket_.release(error);
    if (!error) outOfReactor_ = fd;
}

// Loop thread. The socket back in the reactor, before anything of the loop touches it: every way
// out of parking (resumeReading, stopParking, which a failure and a close go through first) and
// every write (startWrite) comes here. False when the reactor refuses it, and then the socket is
// closed.
bool MessageClient::rejoinReactor() {
    if (outOfReactor_ < 0) return true;
    const int fd = std::exchange(outOfReactor_, -1);
    boost::system::error_code error;
    socket_.assign(protocol_, fd, error);
    if (!error) return true;
    {
        // No caller sends on the number once it is closed (trySend holds the lock while it sends).
        const std::lock_guard<std::mutex> lock(directMutex_);
        directAllowed_ = false;
    }
    ::close(fd);
    return false;
}

// Loop thread: reads again, first what a caller left in the buffer. A caller that is reading is
// told to stop; it gives reading back itself (leaveReading).
void MessageClient::resumeReading() {
    if (!rejoinReactor()) {
        handleError();
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(directMutex_);
        if (!parked_) return;
        if (borrowed_) {
            resumeWanted_ = true;
            if (!wakeSignalled_) {
                wakeSignalled_ = true;
                const std::uint64_t one = 1;
                const ssize_t ignored = ::write(wakeFd_, &one, sizeof one);
                (void)ignored;
            }
            return;
        }
        parked_ = false;
        resumeWanted_ = false;
    }
    parkedWork_.reset();
    if (open()) processInput();
}

// Loop thread, when the connection ends: nothing is read any more, and the input buffer is not
// touched again by the loop.
void MessageClient::stopParking() {
    {
        const std::lock_guard<std::mutex> lock(directMutex_);
        parked_ = false;
        resumeWanted_ = false;
    }
    parkedWork_.reset();
    rejoinReactor();
}

// The reading caller leaves; reading goes back to the loop when asked or when the loop wants it.
// `idle`: the caller took its reply and nothing else, so the connection is idle again (direct
// sends are allowed once more unless reading goes back or a send waits for the loop).
void MessageClient::leaveReading(bool giveBack, bool idle) {
    {
        const std::lock_guard<std::mutex> lock(directMutex_);
        if (wakeSignalled_) {  // a wake-up meant for this caller must not wake the next one
            std::uint64_t count;
            const ssize_t ignored = ::read(wakeFd_, &count, sizeof count);
            (void)ignored;
            wakeSignalled_ = false;
        }
        borrowed_ = false;
        if (readFdOrphaned_) {
            ::close(readFd_);
            readFd_ = -1;
            readFdOrphaned_ = false;
        }
        if (resumeWanted_) giveBack = true;
        // Allowed only together with the end of this reading: a direct request let out before,
        // whose caller found reading borrowed, would have nobody to read its reply.
        if (idle && !giveBack && reserved_ == 0) directAllowed_ = true;
    }
    if (giveBack) giveBackReading();
}

// Loop thread, once the socket is closed.
void MessageClient::closeReadFd() {
    const std::lock_guard<std::mutex> lock(directMutex_);
    if (readFd_ < 0) return;
    if (borrowed_) {
        readFdOrphaned_ = true;  // the reading caller closes it
    } else {
        ::close(readFd_);
        readFd_ = -1;
    }
}

bool MessageClient::readReply(unsigned int id, std::chrono::steady_clock::time_point deadline) {
    int fd, wake;
    {
        const std::lock_guard<std::mutex> lock(directMutex_);
        if (!parked_ || borrowed_ || resumeWanted_ || !direct_.active || direct_.id != id || direct_.hasRest ||
            readFd_ < 0) {
            return false;
        }
        borrowed_ = true;
        fd = readFd_;
        wake = wakeFd_;
    }
    // From here until leaveReading, this thread owns the input buffer.
    bool left = false;
    const auto leave = [&](bool giveBack, bool idle = false) {
        left = true;
        leaveReading(giveBack, idle);
    };
    // The wait check may call on this connection (a script's signal handler): its reply must not
    // wait for this thread's reading, so the loop reads from here on, and the caller goes on
    // waiting as for a reply that the loop reads.
    const auto checkAfterLeaving = [&] {
        leave(true);
        RunWaitCheck();
        return false;
    };
    try {
        const auto begun = std::chrono::steady_clock::now();
        bool wait = true;  // the request has just gone out: wait before reading
        bool spun = false;
        for (;;) {
            const std::size_t buffered = inEnd_ - inBegin_;
            if (buffered >= HeaderLength) {
                Message reply;
                std::memcpy(reply.data(), in_.data() + inBegin_, HeaderLength);
                // Anything the loop would refuse, and messages larger than the buffer, are the
                // loop's to read.
                if (!reply.checkHeader() || reply.totalLength() > in_.size()) {
                    leave(true);
                    return false;
                }
                const std::size_t total = reply.totalLength();
                if (buffered >= total) {
                    if (total > HeaderLength) {
                        std::memcpy(reply.grow(total - HeaderLength), in_.data() + inBegin_ + HeaderLength,
                                    total - HeaderLength);
                    }
                    if (!reply.decode_body()) {
                        leave(true);
                        return false;
                    }
                    Callback callback;
                    bool more = false;
                    {
                        const std::lock_guard<std::mutex> lock(directMutex_);
                        if (direct_.active && direct_.id == reply.id()) {
                            callback = std::move(direct_.callback);
                            direct_.callback = nullptr;
                            direct_.active = false;
                            answerId(direct_.id);
                            inBegin_ += total;
                            more = inBegin_ != inEnd_;
                        }
                    }
                    if (!callback) {
                        leave(true);
                        return false;
                    }
                    // Idle again, unless more came or a send waits for the loop.
                    leave(more, !more);
                    try {
                        callback(Expected<std::string>(reply.releaseBody()));
                    } catch (const std::exception& e) {
                        QUORVANE_LOG(Logging::ERROR) << "Caught exception from the client callback: " << e.what();
                    } catch (...) {
                        QUORVANE_LOG(Logging::ERROR) << "Caught exception from the client callback: unknown exception.";
                    }
                    return true;
                }
            }
            if (inBegin_ == inEnd_) {
                inBegin_ = inEnd_ = 0;
            } else if (inEnd_ == in_.size()) {
                std::memmove(in_.data(), in_.data() + inBegin_, inEnd_ - inBegin_);
                inEnd_ -= inBegin_;
                inBegin_ = 0;
            }
            if (wait) {
                bool stop;
                {
                    const std::lock_guard<std::mutex> lock(directMutex_);
                    stop = resumeWanted_ || !direct_.active;
                }
                auto now = std::chrono::steady_clock::now();
                if (stop || now >= deadline) {
                    leave(true);
                    return false;
                }
                if (now - begun >= WaitSlice) return checkAfterLeaving();
                const bool soon = !std::exchange(spun, true) && InputSoon(fd);
                if (!soon) {
                    const auto slice = std::min<std::chrono::steady_clock::duration>(deadline - now, WaitSlice);
                    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(slice).count() + 1;
                    pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
                    const int ready = ::poll(fds, 2, static_cast<int>(ms));
                    if (ready == 0) return checkAfterLeaving();
                    if (ready < 0) continue;  // interrupted; the deadline and the check come next
                }
            }
            const ssize_t n = ::recv(fd, in_.data() + inEnd_, in_.size() - inEnd_, MSG_DONTWAIT);
            if (n > 0) {
                inEnd_ += static_cast<std::size_t>(n);
                wait = false;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                // The end of the connection, or its failure: the loop reads it again and fails
                // the requests.
                leave(true);
                return false;
            }
            wait = true;
        }
    } catch (...) {
        if (!left) leaveReading(true);
        throw;
    }
}

void MessageClient::reserveSend() {
    const std::lock_guard<std::mutex> lock(directMutex_);
    ++reserved_;
    directAllowed_ = false;
}

void MessageClient::releaseSend() {
    std::size_t left;
    {
        const std::lock_guard<std::mutex> lock(directMutex_);
        left = reserved_ > 0 ? --reserved_ : 0;
    }
    if (left == 0) refreshIdle();
}

// Loop thread. Takes direct sending back and takes over a direct request: its callback joins the
// others and the unsent rest of its message goes to the front of the write queue (nothing is
// being written then: direct sends happen only on an idle connection).
void MessageClient::takeDirect() {
    if (!idleCached_) return;
    const std::lock_guard<std::mutex> lock(directMutex_);
    idleCached_ = false;
    directAllowed_ = false;
    if (!direct_.active) return;
    direct_.active = false;
    callbacks_.emplace(direct_.id, std::move(direct_.callback));
    direct_.callback = nullptr;
    if (direct_.hasRest) {
        direct_.hasRest = false;
        writeQueue_.push_front(std::move(direct_.rest));
        frontOffset_ = direct_.restOffset;
    }
}

// Loop thread. Allows direct sends again once nothing is written or waited for.
void MessageClient::refreshIdle() {
    if (idleCached_ || !callbacks_.empty() || !writeQueue_.empty() || inFlight_ != 0 || closing_ ||
        !open()) {
        return;
    }
    const std::lock_guard<std::mutex> lock(directMutex_);
    if (reserved_ != 0) return;
    idleCached_ = true;
    directAllowed_ = true;
}

// ---- sending through the loop ----------------------------------------------------------------

void MessageClient::queueWrite(Message&& message) {
    takeDirect();  // a direct request goes first
    writeQueue_.push_back(std::move(message));
    if (inFlight_ == 0) startWrite();
    resumeReading();  // its reply is the loop's to read
}

void MessageClient::startWrite() {
    if (!rejoinReactor()) {
        handleError();
        return;
    }
    // Everything queued so far goes out in one gathering write.
    // A message is at most two pieces: its buffer and the bytes it borrows.
    Gather gather;
    std::size_t messages = 0;
    for (const Message& m : writeQueue_) {
        if (gather.count + 2 > MaxGather) break;
        std::size_t skip = messages == 0 ? frontOffset_ : 0;
        if (skip < m.size()) gather.buffers[gather.count++] = boost::asio::const_buffer(m.data() + skip, m.size() - skip);
        skip -= std::min(skip, m.size());
        if (m.tailSize() > skip) {
            gather.buffers[gather.count++] = boost::asio::const_buffer(m.tailData() + skip, m.tailSize() - skip);
        }
        ++messages;
    }
    inFlight_ = messages;
    boost::asio::async_write(socket_, gather,
                             [self = shared_from_this()](const boost::system::error_code& ec, std::size_t) {
                                 self->guarded("write", [&] { self->handleWrite(ec); });
                             });
}

void MessageClient::handleWrite(const boost::system::error_code& ec) {
    if (ec) {
        inFlight_ = 0;
        handleError();
        return;
    }
    for (; inFlight_ > 0 && !writeQueue_.empty(); --inFlight_) {
        keepBuffer(writeQueue_.front().releaseBuffer());
        writeQueue_.pop_front();
    }
    inFlight_ = 0;
    frontOffset_ = 0;
    if (!writeQueue_.empty()) {
        startWrite();
    } else if (closing_) {
        halfClose();
    } else {
        refreshIdle();
    }
}

// ---- failure and closing ---------------------------------------------------------------------

void MessageClient::handleError() {
    stopParking();
    takeDirect();
    std::map<unsigned int, Callback> taken;
    taken.swap(callbacks_);
    for (const auto& entry : taken) answerId(entry.first);
    shutdownSocket();
    // The socket is closed, so a write still in flight no longer reads the queued buffers.
    writeQueue_.clear();
    frontOffset_ = 0;
    inFlight_ = 0;
    // The log lines name the step as readers of the log have always searched for it.
    for (auto& entry : taken) {
        try {
            entry.second(Expected<std::string>::fromException(ConnectionError(host_, port_)));
        } catch (const std::exception& e) {
            QUORVANE_LOG(Logging::ERROR)
                << "MessageClient::handle_error: caught exception from the client callback. Reason: " << e.what();
        } catch (...) {
            QUORVANE_LOG(Logging::ERROR)
                << "MessageClient::handle_error: caught exception from the client callback. Reason: unknown exception.";
        }
    }
    // A close that waited for the queue to drain is over as well.
    if (closing_) finishClose();
}

void MessageClient::close(CloseHandler done) {
    if (!open()) {
        if (done) done();
        return;
    }
    if (done) closeHandlers_.push_back(std::move(done));
    if (closing_) return;
    closing_ = true;
    takeDirect();
    resumeReading();
    // Messages already queued are written out first; handleWrite goes on with the close.
    if (inFlight_ != 0) return;
    if (writeQueue_.empty()) {
        halfClose();
    } else {
        startWrite();
    }
}

// Everything queued has been written. The sending direction is shut down, so the peer sees the
// end of the stream after the last request, and the socket is closed as soon as the peer's end
// has acknowledged every byte (the kernel's send queue is empty), every reply that is waited for
// has come and nothing unread is left: closing earlier would reset the connection under replies
// still on their way, and a reset makes the peer drop requests it has received but not read yet.
// The peer's own end may stay open. Replies that arrive meanwhile reach their callbacks; the end
// of the stream, or an error, finishes the close at once. The owner bounds the whole close
// (Client: 4 seconds), and forgets the requests that nobody waits for any more (forget).
void MessageClient::halfClose() {
    boost::system::error_code error;
    socket_.shutdown(boost::asio::ip::tcp::socket::shutdown_send, error);
    if (error) {
        finishClose();
        return;
    }
    halfClosed_ = true;
    lingerDelay_ = boost::posix_time::milliseconds(1);
    awaitDelivery();
}

bool MessageClient::delivered() {
    if (!callbacks_.empty()) return false;
    int unsent = 0;
    if (::ioctl(socket_.native_handle(), SIOCOUTQ, &unsent) != 0) unsent = 0;
    boost::system::error_code error;
    const std::size_t unread = socket_.available(error);
    return unsent == 0 && (error || unread == 0);
}

void MessageClient::awaitDelivery() {
    if (!closing_ || !open()) return;
    if (delivered()) {
        finishClose();
        return;
    }
    timer_.expires_from_now(lingerDelay_);
    lingerDelay_ = std::min(lingerDelay_ * 2, boost::posix_time::time_duration(boost::posix_time::milliseconds(50)));
    timer_.async_wait([self = shared_from_this()](const boost::system::error_code& ec) {
        if (ec) return;
        self->guarded("close", [&] { self->awaitDelivery(); });
    });
}

void MessageClient::forget(unsigned int id) {
    takeDirect();
    if (callbacks_.erase(id) != 0) answerId(id);
    if (closing_ && halfClosed_ && open() && delivered()) {
        finishClose();
        return;
    }
    refreshIdle();
}

void MessageClient::finishClose() {
    if (inFlight_ != 0) return;  // still writing: handleWrite comes back here
    closing_ = false;
    halfClosed_ = false;
    boost::system::error_code ignored;
    timer_.cancel(ignored);
    writeQueue_.clear();
    frontOffset_ = 0;
    shutdownSocket();
    failPending();
    std::vector<CloseHandler> handlers;
    handlers.swap(closeHandlers_);
    for (auto& handler : handlers) {
        try {
            handler();
        } catch (...) {
            // The connection is closed either way; one failing handler must not skip the others.
        }
    }
}

void MessageClient::shutdownSocket() {
    if (!open()) return;
    LogFailure("MessageClient::close: socket::shutdown: ",
               [this] { socket_.shutdown(boost::asio::ip::tcp::socket::shutdown_both); });
    if (open()) {
        LogFailure("MessageClient::close: socket::close: ", [this] { socket_.close(); });
    } else {
        QUORVANE_LOG(Logging::WARNING) << "MessageClient::close: Socket is no longer open after shutdown.";
    }
    closeReadFd();
}

void MessageClient::failPending() {
    stopParking();
    takeDirect();
    std::map<unsigned int, Callback> taken;
    taken.swap(callbacks_);
    for (const auto& entry : taken) answerId(entry.first);
    for (auto& entry : taken) {
        try {
            entry.second(Expected<std::string>::fromException(ConnectionError(host_, port_)));
        } catch (...) {
            // One failing callback must not leave the other pending requests unanswered.
        }
    }
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
