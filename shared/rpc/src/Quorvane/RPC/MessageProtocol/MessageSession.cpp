#include "Quorvane/RPC/MessageProtocol/MessageSession.h"

#include <cstring>
#include <utility>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/MessageProtocol/BodyReading.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

namespace {
// The request and body buffers keep room up to this from one request to the next, so that a
// stream of large requests reuses memory already touched instead of growing (reallocating,
// copying and faulting in fresh pages) again for each; room beyond it is given back.
constexpr std::size_t KeptBufferCapacity = 4 * 1024 * 1024;
}  // namespace

MessageSession::MessageSession(boost::asio::io_context& io, SessionList& sessions, MessageHandler& handler)
    : AbstractMessageSession(io, handler), sessions_(sessions) {
    QUORVANE_LOG(Logging::TRACE) << "Creating MessageSession";
}

MessageSession::~MessageSession() { QUORVANE_LOG(Logging::TRACE) << "Destroying MessageSession"; }

void MessageSession::start() {
    boost::system::error_code ignored;
    socket_.set_option(boost::asio::socket_base::keep_alive(true), ignored);
    // Replies go out as soon as they are queued or their batch ends, gathered in one write:
    // nothing is gained by holding them back further.
    socket_.set_option(boost::asio::ip::tcp::no_delay(true), ignored);
    // Lets write() try the socket directly without ever blocking the loop.
    socket_.non_blocking(true, ignored);
    sessions_.insert(shared_from_this());
    readMore();
}

// ---- reading ---------------------------------------------------------------------------------

// Every handler runs guarded: an exception that leaves it (a buffer that cannot grow, a handler
// that fails) closes this session and no other.
template <class F> void MessageSession::guarded(const char* where, F&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        QUORVANE_LOG(Logging::ERROR) << "MessageSession::" << where << ": caught " << e.what()
                                     << "; the session is closed";
        abandon();
    } catch (...) {
        QUORVANE_LOG(Logging::ERROR) << "MessageSession::" << where << ": caught unknown exception; the session is closed";
        abandon();
    }
}

void MessageSession::abandon() noexcept {
    writeFailed_ = true;
    writes_.clear();
    boost::system::error_code ignored;
    socket_.close(ignored);
    try {
        leave();
    } catch (...) {
        // leave() only fails in the handler's notification; the session is out all the same.
        sessions_.erase(shared_from_this());
    }
}

void MessageSession::readMore() {
    in_.compact();
    socket_.async_read_some(boost::asio::buffer(in_.room(), in_.roomSize()),
                            [self = shared_from_this()](const boost::system::error_code& error, std::size_t count) {
                                self->guarded("read", [&] { self->onRead(error, count); });
                            });
}

void MessageSession::onRead(const boost::system::error_code& error, std::size_t count) {
    // A session that left (its write failed) takes no further requests.
    if (error || left_) {
        leave();
        return;
    }
    in_.filled(count);
    handleInput();
}

class MessageSession::ReplyBatch {
public:
    explicit ReplyBatch(MessageSession& session) : session_(session) { session_.holdWrites_ = true; }
    ReplyBatch(const ReplyBatch&) = delete;
    ReplyBatch& operator=(const ReplyBatch&) = delete;
    ~ReplyBatch() {
        session_.holdWrites_ = false;
        if (session_.writeFailed_) return;
        try {
            session_.flush();
        } catch (...) {
            session_.abandon();
        }
    }

private:
    MessageSession& session_;
};

void MessageSession::handleInput() {
    // The replies to every request handled here are written together at the end.
    const ReplyBatch batch(*this);
    // A server stopped by one of these requests handles no more of them.
    while (!io_.stopped()) {
        switch (in_.front(request_)) {
            case InputBuffer::Front::Partial: readMore(); return;
            case InputBuffer::Front::Refused: leave(); return;
            case InputBuffer::Front::Longer:
                in_.startMessage(request_);  // its header was checked: it starts
                readBody();
                return;
            case InputBuffer::Front::Whole: break;
        }
        const char* body = in_.frontBody();
        const std::size_t size = request_.totalLength() - HeaderLength;
        in_.consume(HeaderLength + size);
        if (!deliver(body, size)) return;
    }
    readMore();
}

void MessageSession::readBody() {
    const auto inLoop = [this](auto step) {
        return [self = shared_from_this(), step = std::move(step)](const auto&... args) {
            self->guarded("read", [&] { step(args...); });
        };
    };
    ReadBodyRest(socket_, request_, in_.capacity(), inLoop, [this](const boost::system::error_code& error) {
        if (error) {
            leave();
        } else if (deliver(request_.bodyData(), request_.bodySize())) {
            handleInput();
        }
    });
}

bool MessageSession::deliver(const char* body, std::size_t size) {
    if (request_.compressed()) {
        if (body != request_.bodyData()) std::memcpy(request_.grow(size), body, size);
        if (!request_.decode_body()) {
            leave();
            return false;
        }
        body_.assign(request_.bodyData(), request_.bodySize());
    } else {
        body_.assign(body, size);
    }
    const unsigned int id = request_.id();
    if (request_.capacity() > KeptBufferCapacity) {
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
    writes_.push(std::move(message));
    // Replies made while a batch of requests is handled go out together after it; a write in
    // flight takes the new reply along when it completes.
    if (!holdWrites_ && !writes_.writing()) flush();
}

void MessageSession::flush() {
    if (writes_.empty() || writes_.writing() || writeFailed_) return;
    // The socket is non-blocking: it takes what fits at once, the rest is written asynchronously.
    boost::system::error_code error;
    const std::size_t written = socket_.write_some(writes_.nextWrite(), error);
    if (error && error != boost::asio::error::would_block && error != boost::asio::error::try_again) {
        writes_.clear();
        writeFailed();
        return;
    }
    writes_.written(error ? 0 : written);
    if (!writes_.empty()) writeNext();
}

void MessageSession::writeNext() {
    boost::asio::async_write(socket_, writes_.nextWrite(),
                             [self = shared_from_this()](const boost::system::error_code& error, std::size_t written) {
                                 self->guarded("write", [&] { self->onWritten(error, written); });
                             });
}

void MessageSession::onWritten(const boost::system::error_code& error, std::size_t written) {
    if (error) {
        writes_.clear();
        writeFailed_ = true;
        leave();
        return;
    }
    writes_.written(written);
    if (!writes_.empty()) writeNext();
}

void MessageSession::writeFailed() {
    // The write was tried from inside a reply call, or as the batch of a read's requests ended:
    // the session leaves from the loop instead, so that the handler never hears of it in the
    // middle of a request.
    writeFailed_ = true;
    boost::asio::post(io_, [self = shared_from_this()] { self->guarded("leave", [&] { self->leave(); }); });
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
