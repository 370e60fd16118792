#include "Quorvane/RPC/MessageProtocol/MessageSession.h"

#include <cstring>
#include <utility>

#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "Quorvane/Logging/Logging.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

namespace {
// Requests up to this size are read together with whatever follows them.
constexpr std::size_t InputCapacity = 16 * 1024;
// Buffers grown beyond this by one large request are given back before the next request.
constexpr std::size_t KeptBufferCapacity = 64 * 1024;
}  // namespace

MessageSession::MessageSession(boost::asio::io_context& io, SessionList& sessions, MessageHandler& handler)
    : AbstractMessageSession(io, handler), sessions_(sessions) {
    QUORVANE_LOG(Logging::TRACE) << "Creating MessageSession";
}

MessageSession::~MessageSession() { QUORVANE_LOG(Logging::TRACE) << "Destroying MessageSession"; }

void MessageSession::start() {
    boost::system::error_code ignored;
    socket_.set_option(boost::asio::socket_base::keep_alive(true), ignored);
    // Replies are written whole, one message per write: nothing is gained by holding them back.
    socket_.set_option(boost::asio::ip::tcp::no_delay(true), ignored);
    // Lets write() try the socket directly without ever blocking the loop.
    socket_.non_blocking(true, ignored);
    sessions_.insert(shared_from_this());
    input_.resize(InputCapacity);
    read_more();
}

// ---- reading ---------------------------------------------------------------------------------

void MessageSession::read_more() {
    if (begin_ != 0) {
        std::memmove(input_.data(), input_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    socket_.async_read_some(boost::asio::buffer(input_.data() + end_, input_.size() - end_),
                            [self = shared_from_this()](const boost::system::error_code& error, std::size_t count) {
                                self->on_read(error, count);
                            });
}

void MessageSession::on_read(const boost::system::error_code& error, std::size_t count) {
    // A session that left (its write failed) takes no further requests.
    if (error || left_) {
        leave();
        return;
    }
    end_ += count;
    handle_input();
}

void MessageSession::handle_input() {
    // The replies to every request handled here are written together at the end.
    struct HoldWrites {
        MessageSession& session;
        explicit HoldWrites(MessageSession& s) : session(s) { session.holdWrites_ = true; }
        ~HoldWrites() {
            session.holdWrites_ = false;
            session.flush();
        }
    } hold(*this);
    // A server stopped by one of these requests handles no more of them.
    while (!io_.stopped()) {
        if (!haveHeader_) {
            if (end_ - begin_ < HeaderLength) break;
            std::memcpy(request_.data(), input_.data() + begin_, HeaderLength);
            begin_ += HeaderLength;
            if (!request_.decode_header()) {
                leave();
                return;
            }
            haveHeader_ = true;
        }
        const std::size_t need = request_.body_size();
        const std::size_t have = end_ - begin_;
        if (have < need) {
            if (need > input_.size()) {
                read_large_body(have);
                return;
            }
            break;
        }
        const char* body = input_.data() + begin_;
        begin_ += need;
        if (!deliver(body, need)) return;
    }
    read_more();
}

void MessageSession::read_large_body(std::size_t have) {
    std::memcpy(request_.body_data(), input_.data() + begin_, have);
    begin_ = end_ = 0;
    boost::asio::async_read(socket_,
                            boost::asio::buffer(request_.body_data() + have, request_.body_size() - have),
                            [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
                                self->on_read_large_body(error);
                            });
}

void MessageSession::on_read_large_body(const boost::system::error_code& error) {
    if (error) {
        leave();
        return;
    }
    if (deliver(request_.body_data(), request_.body_size())) handle_input();
}

bool MessageSession::deliver(const char* body, std::size_t size) {
    haveHeader_ = false;
    if (request_.compressed()) {
        if (body != request_.body_data()) std::memcpy(request_.body_data(), body, size);
        if (!request_.decode_body()) {
            leave();
            return false;
        }
        body_.assign(request_.body_data(), request_.body_size());
    } else {
        body_.assign(body, size);
    }
    const unsigned int id = request_.id();
    if (request_.size() > KeptBufferCapacity) {
        request_ = Message();
    } else {
        request_.reset();
    }

    std::weak_ptr<MessageSession> weak = shared_from_this();
    handler_.handleRequest(*this, body_, [weak = std::move(weak), id](std::string reply) {
        if (auto session = weak.lock()) session->write(id, reply);
    });
    if (body_.capacity() > KeptBufferCapacity) std::string().swap(body_);
    return true;
}

// ---- writing ---------------------------------------------------------------------------------

void MessageSession::write(unsigned int id, const std::string& body) {
    Message message(body, id);
    if (writeFailed_) return;
    writeQueue_.push_back(std::move(message));
    // Replies made while a batch of requests is handled go out together after it; a write in
    // flight takes the new reply along when it completes.
    if (!holdWrites_ && !writing_) flush();
}

MessageSession::Gather MessageSession::queued() const {
    Gather gather;
    for (const Message& m : writeQueue_) {
        if (gather.count == MaxGather) break;
        const std::size_t skip = gather.count == 0 ? frontOffset_ : 0;
        gather.buffers[gather.count++] = boost::asio::const_buffer(m.data() + skip, m.size() - skip);
    }
    return gather;
}

void MessageSession::consume(std::size_t written) {
    while (written > 0) {
        const std::size_t left = writeQueue_.front().size() - frontOffset_;
        if (written < left) {
            frontOffset_ += written;
            return;
        }
        written -= left;
        writeQueue_.pop_front();
        frontOffset_ = 0;
    }
}

void MessageSession::flush() {
    if (writeQueue_.empty() || writing_ || writeFailed_) return;
    // The socket is non-blocking: it takes what fits at once, the rest is written asynchronously.
    boost::system::error_code error;
    const std::size_t written = socket_.write_some(queued(), error);
    if (error && error != boost::asio::error::would_block && error != boost::asio::error::try_again) {
        write_failed();
        return;
    }
    consume(error ? 0 : written);
    if (!writeQueue_.empty()) write_next();
}

void MessageSession::write_next() {
    writing_ = true;
    boost::asio::async_write(socket_, queued(),
                             [self = shared_from_this()](const boost::system::error_code& error, std::size_t written) {
                                 self->on_written(error, written);
                             });
}

void MessageSession::on_written(const boost::system::error_code& error, std::size_t written) {
    writing_ = false;
    if (error) {
        writeFailed_ = true;
        leave();
        return;
    }
    consume(written);
    if (!writeQueue_.empty()) write_next();
}

void MessageSession::write_failed() {
    // The write was tried from inside a reply call: the session leaves from the loop instead,
    // so that the handler never hears of it in the middle of a request.
    writeFailed_ = true;
    boost::asio::post(io_, [self = shared_from_this()] { self->leave(); });
}

void MessageSession::leave() {
    if (!left_) {
        left_ = true;
        handler_.notifySessionClosed(*this);
    }
    sessions_.erase(shared_from_this());
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
