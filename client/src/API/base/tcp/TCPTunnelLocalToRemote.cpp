#include "tcp/TCPTunnelLocalToRemote.h"

#include <atomic>
#include <boost/asio/buffer.hpp>
#include <cassert>
#include <functional>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>

#include "Quorvane/Communication/Commands/TCPSocket.h"
#include "Quorvane/RPC/Client.h"
#include "tcp/TCPTunnelSession.h"

namespace API {
namespace {

namespace Socket = Quorvane::Communication::TCP::Socket;
using Quorvane::RPC::Client;

// The first `bytes` of `buffer` for a request to own until they are written: the buffer itself
// when the pool has another to read into next (which takes its place), else a copy.
Quorvane::RPC::BorrowedBytes LendOrCopy(Detail::ChunkPool& pool, std::unique_ptr<Detail::ChunkPool::Chunk>& buffer,
                                        std::size_t bytes) {
    Quorvane::RPC::BorrowedBytes lent;
    lent.size = bytes;
    std::unique_ptr<Detail::ChunkPool::Chunk> next = bytes >= TCPTunnelLocalToRemote::LendFrom ? pool.take() : nullptr;
    if (next) {
        lent.data = buffer->data();
        lent.owner = pool.lend(std::exchange(buffer, std::move(next)));
    } else {
        auto copy = std::make_shared<const std::string>(buffer->data(), bytes);
        lent.data = copy->data();
        lent.owner = std::move(copy);
    }
    return lent;
}

}  // namespace

namespace Detail {

// The Send bytes that the server has answered, counted on the RPC connection's I/O thread as
// the replies come. The loop is told of a reply only while its reading waits for room
// (`waiting`), so a connection that keeps up costs no event per reply.
struct SendWindow {
    std::atomic<std::size_t> answered{0};
    std::atomic<bool> waiting{false};
};

// The reply of one Send, read where it is known to have come: by the notice that runs when it
// comes (the RPC connection's I/O thread), or by the maker of the request when the notice ran
// before the request's Future was handed over (a request refused before it left).
class SendReply {
public:
    // The notice: the reply is in. True when the Future is here already and the server refused
    // the bytes.
    bool came() {
        const std::lock_guard<std::mutex> lock(mutex_);
        came_ = true;
        return reply_.valid() && Refused(reply_);
    }
    // The maker: the request's Future. True when the reply came already and refused the bytes.
    bool hold(Quorvane::RPC::Future<void> reply) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (came_) return Refused(reply);
        reply_ = std::move(reply);
        return false;
    }

private:
    static bool Refused(Quorvane::RPC::Future<void>& reply) {
        try {
            reply.get();  // in already: returns at once
            return false;
        } catch (...) {
            // Whatever the reply raises (an error of the server's, a lost connection), the server
            // does not have the bytes.
            return true;
        }
    }

    std::mutex mutex_;
    Quorvane::RPC::Future<void> reply_;
    bool came_ = false;
};

}  // namespace Detail

std::optional<TCPTunnelLocalToRemote::State> TCPTunnelLocalToRemote::Next(State from, Event event) noexcept {
    using S = State;
    switch (event) {
        case Event::Start:
            if (from == S::Idle) return S::Reading;
            break;
        case Event::Arm:
            if (from == S::Reading || from == S::AwaitingRoom) return S::Reading;
            break;
        case Event::Fill:
            if (from == S::Reading || from == S::AwaitingRoom) return S::AwaitingRoom;
            break;
        case Event::End:
            if (from == S::Reading) return S::Ended;
            if (from == S::RefusedReading) return S::RefusedEnded;
            break;
        case Event::Refuse:
            switch (from) {
                case S::Idle: break;
                case S::Reading: return S::RefusedReading;
                case S::AwaitingRoom: return S::Refused;
                case S::Ended: return S::RefusedEnded;
                case S::RefusedReading:
                case S::Refused:
                case S::RefusedEnded: return from;
            }
            break;
        case Event::Close:
            if (from == S::Idle) break;
            if (from == S::AwaitingRoom) return S::Ended;
            if (from == S::Refused) return S::RefusedEnded;
            return from;
    }
    return std::nullopt;
}

void TCPTunnelLocalToRemote::move(Event event) noexcept {
    const std::optional<State> next = Next(state_, event);
    assert(next && "impossible transition of a tunnel's local-to-remote direction");
    if (next) state_ = *next;
}

TCPTunnelLocalToRemote::TCPTunnelLocalToRemote(TCPTunnelSession& session, boost::asio::ip::tcp::socket& local,
                                               const Client& client)
    : session_(session), local_(local), client_(client),
      chunks_(std::make_shared<Detail::ChunkPool>(ReadSize)),
      readBuffer_(chunks_->take()),
      window_(std::make_shared<Detail::SendWindow>()) {}

TCPTunnelLocalToRemote::~TCPTunnelLocalToRemote() = default;

void TCPTunnelLocalToRemote::start(const Quorvane::RPC::RemoteId& socket) {
    socket_ = socket;
    // Reads that find nothing more return at once (readAvailable).
    boost::system::error_code ignored;
    local_.non_blocking(true, ignored);
    move(Event::Start);
    armRead();
}

void TCPTunnelLocalToRemote::armRead() {
    local_.async_read_some(boost::asio::buffer(readBuffer_->data(), readBuffer_->size()),
                           session_.step([this](const boost::system::error_code& error, std::size_t bytes) {
                               relayRead(error, bytes);
                           }));
}

void TCPTunnelLocalToRemote::relayRead(const boost::system::error_code& error, std::size_t bytes) {
    // A refused Send fails the connection: nothing more goes out.
    if (error || state_ == State::RefusedReading) {
        end(Event::End);
        return;
    }
    const bool more = readAvailable(bytes);
    sendReadBytes(bytes);
    if (more) {
        readWhenRoom();
    } else {
        end(Event::End);
    }
}

bool TCPTunnelLocalToRemote::readAvailable(std::size_t& bytes) {
    // What else the socket holds already goes into the same Send, so that a program that writes
    // fast is relayed in few large requests (a slow one still gets each read sent at once).
    Detail::ChunkPool::Chunk& buffer = *readBuffer_;
    while (bytes < buffer.size()) {
        boost::system::error_code error;
        const std::size_t n = local_.read_some(boost::asio::buffer(buffer.data() + bytes, buffer.size() - bytes), error);
        if (error == boost::asio::error::would_block || error == boost::asio::error::try_again) return true;
        if (error) return false;
        bytes += n;
    }
    return true;
}

void TCPTunnelLocalToRemote::sendReadBytes(std::size_t bytes) {
    sent_ += bytes;
    // The reply tells that the server has the bytes, or that it refused them; the loop hears of
    // it only for a refusal, or while its reading waits for room.
    const auto reply = std::make_shared<Detail::SendReply>();
    const std::function<void()> refused = session_.notice([&session = session_] { session.failOnRefusedSend(); });
    const bool refusedAlready = reply->hold(client_.callAsync(
        Quorvane::RPC::Request<Socket::Send>::borrowing(std::make_tuple(socket_), LendOrCopy(*chunks_, readBuffer_, bytes))
            .mapped(Client::defaultMapper())
            .notify([window = window_, mailbox = session_.mailbox(), room = session_.step([this] { lookForRoom(); }),
                     bytes, reply, refused] {
                window->answered.fetch_add(bytes);
                if (reply->came()) refused();
                if (window->waiting.exchange(false)) mailbox->post(room);
            })));
    if (refusedAlready) refused();
}

bool TCPTunnelLocalToRemote::windowOpen() const { return sent_ - window_->answered.load() < MaxBytesInFlight; }

void TCPTunnelLocalToRemote::readWhenRoom() {
    if (!windowOpen()) {
        window_->waiting.store(true);
        // A reply that came before the flag was up has not called: look again. Whichever side
        // takes the flag down goes on reading, so exactly one does.
        if (!windowOpen() || !window_->waiting.exchange(false)) {
            move(Event::Fill);
            return;
        }
    }
    move(Event::Arm);
    armRead();
}

void TCPTunnelLocalToRemote::lookForRoom() {
    // Refused or ended meanwhile: nothing is read any more.
    if (state_ == State::AwaitingRoom) readWhenRoom();
}

bool TCPTunnelLocalToRemote::refuse() {
    const bool first = state_ != State::RefusedReading && state_ != State::Refused && state_ != State::RefusedEnded;
    move(Event::Refuse);
    return first;
}

void TCPTunnelLocalToRemote::endReading() {
    // A read that is armed comes back with an error and ends the direction itself.
    if (state_ == State::AwaitingRoom || state_ == State::Refused) {
        end(Event::Close);
    } else {
        move(Event::Close);
    }
}

void TCPTunnelLocalToRemote::end(Event event) {
    move(event);
    client_.send_no_return<Socket::Shutdown>(socket_);
    session_.endIfDone();
}

}  // namespace API
