#include "Quorvane/RPC/MessageProtocol/MessageClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/core/demangle.hpp>
#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <utility>

#include "Quorvane/Logging/Logging.h"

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

}  // namespace

MessageClient::MessageClient(Private, boost::asio::io_context& io)
    : io_(io), in_(InputBufferSize), socket_(io), timer_(io) {}

MessageClient::~MessageClient() {
    // Only reached when no operation holds a share any more; nobody else can be waiting for
    // these callbacks, so they are told the connection is gone rather than left hanging.
    fail_pending();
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
    while (!outcome->done && io_.run_one() != 0) {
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
    start_read();
}

// ---- reading ---------------------------------------------------------------------------------

// The socket is read in large pieces into a stream buffer, and every complete message in it is
// handled before the next read, so a burst of replies costs one read rather than two per reply.
// A body that does not fit is read straight into the message.

void MessageClient::start_read() {
    if (inBegin_ == inEnd_) {
        inBegin_ = inEnd_ = 0;
    } else if (inBegin_ > 0) {
        std::memmove(in_.data(), in_.data() + inBegin_, inEnd_ - inBegin_);
        inEnd_ -= inBegin_;
        inBegin_ = 0;
    }
    socket_.async_read_some(boost::asio::buffer(in_.data() + inEnd_, in_.size() - inEnd_),
                            [self = shared_from_this()](const boost::system::error_code& ec, std::size_t n) {
                                self->handle_read(ec, n);
                            });
}

void MessageClient::handle_read(const boost::system::error_code& ec, std::size_t bytes) {
    if (ec) {
        handle_error();
        return;
    }
    inEnd_ += bytes;
    process_input();
}

void MessageClient::process_input() {
    while (inEnd_ - inBegin_ >= HeaderLength) {
        std::memcpy(read_.data(), in_.data() + inBegin_, HeaderLength);
        if (!read_.decode_header()) {
            handle_error();
            return;
        }
        inBegin_ += HeaderLength;
        const std::size_t bodySize = read_.body_size();
        const std::size_t buffered = std::min(bodySize, inEnd_ - inBegin_);
        if (buffered > 0) std::memcpy(read_.body_data(), in_.data() + inBegin_, buffered);
        inBegin_ += buffered;
        if (buffered < bodySize) {
            boost::asio::async_read(socket_, boost::asio::buffer(read_.body_data() + buffered, bodySize - buffered),
                                    [self = shared_from_this()](const boost::system::error_code& ec, std::size_t) {
                                        self->handle_read_body(ec);
                                    });
            return;
        }
        if (!complete_message()) return;
    }
    start_read();
}

void MessageClient::handle_read_body(const boost::system::error_code& ec) {
    if (ec) {
        handle_error();
        return;
    }
    if (complete_message()) process_input();
}

bool MessageClient::complete_message() {
    if (!read_.decode_body()) {
        handle_error();
        return false;
    }
    const unsigned int id = read_.id();
    dispatch(id, read_.release_body());
    // A callback may have closed the connection.
    return socket_.is_open();
}

void MessageClient::dispatch(unsigned int id, std::string body) {
    Callback callback;
    auto oneShot = callbacks_.find(id);
    if (oneShot != callbacks_.end()) {
        callback = std::move(oneShot->second);
        callbacks_.erase(oneShot);
    } else {
        auto kept = persistentCallbacks_.find(id);
        if (kept == persistentCallbacks_.end()) {
            QUORVANE_LOG(Logging::ERROR) << "Client received response with unknown message id: " << id;
            return;
        }
        // A copy: the callback may remove itself while it runs.
        callback = kept->second;
    }
    try {
        callback(Expected<std::string>(std::move(body)));
    } catch (const std::exception& e) {
        QUORVANE_LOG(Logging::ERROR) << "Caught exception from the client callback: " << e.what();
    } catch (...) {
        QUORVANE_LOG(Logging::ERROR) << "Caught exception from the client callback: unknown exception.";
    }
}

// ---- sending ---------------------------------------------------------------------------------

void MessageClient::check_open() const {
    if (!is_open()) {
        QUORVANE_LOG(Logging::ERROR) << "RPC::MessageProtocol::MessageClient: send failed because socket is not open.";
        throw ConnectionError(host_, port_);
    }
}

unsigned int MessageClient::send(const std::string& body, Callback callback, bool persistent) {
    check_open();
    return send(Message(body), std::move(callback), persistent);
}

unsigned int MessageClient::send(Message::Framed tag, std::string&& framed, Callback callback, bool persistent) {
    check_open();
    return send(Message(tag, std::move(framed)), std::move(callback), persistent);
}

unsigned int MessageClient::send(Message&& message, Callback callback, bool persistent) {
    check_open();
    const unsigned int id = message.id();
    auto& map = persistent ? persistentCallbacks_ : callbacks_;
    map.emplace(id, std::move(callback));  // an id already present keeps its old callback
    do_write(std::move(message));
    return id;
}

void MessageClient::removePersistentCallback(unsigned int id) { persistentCallbacks_.erase(id); }

void MessageClient::do_write(Message&& message) {
    writeQueue_.push_back(std::move(message));
    if (inFlight_ == 0) start_write();
}

void MessageClient::start_write() {
    // Everything queued so far goes out in one gathering write.
    Gather gather;
    for (const Message& m : writeQueue_) {
        if (gather.count == MaxGather) break;
        gather.buffers[gather.count++] = boost::asio::const_buffer(m.data(), m.size());
    }
    inFlight_ = gather.count;
    boost::asio::async_write(socket_, gather,
                             [self = shared_from_this()](const boost::system::error_code& ec, std::size_t) {
                                 self->handle_write(ec);
                             });
}

void MessageClient::handle_write(const boost::system::error_code& ec) {
    if (ec) {
        inFlight_ = 0;
        handle_error();
        return;
    }
    for (; inFlight_ > 0 && !writeQueue_.empty(); --inFlight_) writeQueue_.pop_front();
    inFlight_ = 0;
    if (!writeQueue_.empty()) {
        start_write();
    } else if (closing_) {
        finish_close();
    }
}

// ---- failure and closing ---------------------------------------------------------------------

void MessageClient::handle_error() {
    std::map<unsigned int, Callback> taken;
    taken.swap(callbacks_);
    shutdown_socket();
    // The socket is closed, so a write still in flight no longer reads the queued buffers.
    writeQueue_.clear();
    inFlight_ = 0;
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
    if (closing_) finish_close();
}

void MessageClient::close(CloseHandler done) {
    if (!socket_.is_open()) {
        if (done) done();
        return;
    }
    if (done) closeHandlers_.push_back(std::move(done));
    if (closing_) return;
    closing_ = true;
    // Messages already queued are written out first; handle_write finishes the close.
    if (inFlight_ == 0) finish_close();
}

void MessageClient::finish_close() {
    if (inFlight_ != 0) return;  // still writing: handle_write comes back here
    closing_ = false;
    writeQueue_.clear();
    shutdown_socket();
    fail_pending();
    std::vector<CloseHandler> handlers;
    handlers.swap(closeHandlers_);
    for (auto& handler : handlers) {
        try {
            handler();
        } catch (...) {
        }
    }
}

void MessageClient::shutdown_socket() {
    if (!socket_.is_open()) return;
    LogFailure("MessageClient::close: socket::shutdown: ",
               [this] { socket_.shutdown(boost::asio::ip::tcp::socket::shutdown_both); });
    if (socket_.is_open()) {
        LogFailure("MessageClient::close: socket::close: ", [this] { socket_.close(); });
    } else {
        QUORVANE_LOG(Logging::WARNING) << "MessageClient::close: Socket is no longer open after shutdown.";
    }
}

void MessageClient::fail_pending() {
    std::map<unsigned int, Callback> taken;
    taken.swap(callbacks_);
    for (auto& entry : taken) {
        try {
            entry.second(Expected<std::string>::fromException(ConnectionError(host_, port_)));
        } catch (...) {
        }
    }
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
