/*
 * Passes bytes from a server socket to a local TCP socket by pairing asynchronous RPC receives
 * with asynchronous writes in pieces. A reply enters through relayReceived and a finished piece
 * through continueWrite; both choose the next step from state_, which changes only in move, by the
 * table in Next. outgoing_ holds the bytes being written and held_ at most one further reply, so a
 * slow local program also slows what is taken from the server. start has to come first, because no
 * other event is possible in Idle.
 */
#include "tcp/TCPTunnelRemoteToLocal.h"

#include <algorithm>
#include <boost/asio/buffer.hpp>
#include <boost/asio/write.hpp>
#include <cassert>
#include <initializer_list>
#include <utility>

#include "Quorvane/Communication/Commands/TCPSocket.h"
#include "Quorvane/RPC/Client.h"
#include "tcp/TCPTunnelSession.h"

namespace API {
namespace {

namespace Socket = Quorvane::Communication::TCP::Socket;

}  // namespace

// Returning the same state marks an event that is expected but changes nothing; an empty result
// marks one that cannot happen. WritingHeld and FailingHeld accept no reply event, because no
// Receive is out in either.
std::optional<TCPTunnelRemoteToLocal::State> TCPTunnelRemoteToLocal::Next(State from, Event event) noexcept {
    using S = State;
    const auto in = [from](std::initializer_list<S> states) {
        return std::find(states.begin(), states.end(), from) != states.end();
    };
    switch (event) {
        case Event::Start:
            if (from == S::Idle) return S::Receiving;
            break;
        case Event::Bytes:
            if (from == S::Receiving) return S::Writing;
            if (from == S::Writing) return S::WritingHeld;
            break;
        case Event::End:
            if (from == S::Receiving) return S::Ended;
            if (from == S::Writing) return S::Ending;
            break;
        case Event::Fail:
            if (from == S::Receiving) return S::Resetting;
            if (from == S::Writing) return S::Failing;
            break;
        case Event::Late:
            // Ending is absent because the empty reply that led to it was the last one asked for.
            if (in({S::Failing, S::Resetting, S::Ended, S::Failed})) return from;
            break;
        case Event::Refuse:
            // Ended is not final: a Send refused after the orderly end still leads to a reset, and
            // ended() is false again until that is done.
            if (in({S::Receiving, S::Ended})) return S::Resetting;
            if (in({S::Writing, S::Ending})) return S::Failing;
            if (from == S::WritingHeld) return S::FailingHeld;
            if (in({S::Failing, S::FailingHeld, S::Resetting, S::Failed})) return from;
            break;
        case Event::Written:
            switch (from) {
                case S::Writing: return S::Receiving;
                case S::WritingHeld: return S::Writing;
                case S::Ending: return S::Ended;
                case S::Failing: return S::Resetting;
                case S::FailingHeld: return S::Failing;
                default: break;
            }
            break;
        case Event::WriteFailed:
            if (in({S::Writing, S::WritingHeld, S::Ending})) return S::Ended;
            if (in({S::Failing, S::FailingHeld})) return S::Failed;
            break;
        case Event::Reset:
            if (from == S::Resetting) return S::Failed;
            break;
    }
    return std::nullopt;
}

void TCPTunnelRemoteToLocal::move(Event event) noexcept {
    const std::optional<State> next = Next(state_, event);
    assert(next && "impossible transition of a tunnel's remote-to-local direction");
    if (next) state_ = *next;
}

// The timer shares the socket's executor, so its handler runs on the same loop as the write
// handlers.
TCPTunnelRemoteToLocal::TCPTunnelRemoteToLocal(TCPTunnelSession& session, boost::asio::ip::tcp::socket& local,
                                               const Quorvane::RPC::Client& client)
    : session_(session), local_(local), client_(client), resetTimer_(local.get_executor()) {}

TCPTunnelRemoteToLocal::~TCPTunnelRemoteToLocal() {
    // Set only from receive until relayReceived, so a reply that has already come is not forgotten
    // here.
    if (receiveRequest_) client_.forgetReply(*receiveRequest_);
}

void TCPTunnelRemoteToLocal::start(const Quorvane::RPC::RemoteId& socket) {
    // Stored before receive, which builds its request from it.
    socket_ = socket;
    move(Event::Start);
    receive();
}

// received_ and receiveRequest_ have room for one request, so this may be called only when no
// Receive is out.
void TCPTunnelRemoteToLocal::receive() {
    received_ = client_.do_send_async<Socket::Receive>(Socket::Receive::argument_type(socket_),
                                                       client_.exceptionMapper(),
                                                       session_.notice([this] { relayReceived(); }), &receiveRequest_);
}

void TCPTunnelRemoteToLocal::relayReceived() {
    receiveRequest_.reset();
    // Tested before get, so that an error in a reply no longer wanted is not raised or counted as
    // a new failure.
    if (state_ != State::Receiving && state_ != State::Writing) {
        move(Event::Late);
        return;
    }
    std::string bytes;
    try {
        bytes = received_.get();
    } catch (...) {
        // The server socket failed: the local program learns it by a reset connection, after
        // the bytes that came before.
        fail(Event::Fail);
        return;
    }
    // Read before move, which turns Receiving into Writing and would make a first reply look like
    // one to be held.
    const bool writing = state_ == State::Writing;
    if (bytes.empty()) {
        move(Event::End);
        // During a write the state is now Ending, and continueWrite shuts down after the last
        // piece; doing it here would cut off the bytes still in outgoing_.
        if (!writing) shutDownLocal();
        return;
    }
    move(Event::Bytes);
    if (writing) {
        // Written once the bytes before them are; the next Receive goes out then.
        held_ = std::move(bytes);
        return;
    }
    write(std::move(bytes));
    receive();
}

void TCPTunnelRemoteToLocal::refuse() { fail(Event::Refuse); }

// The old state is read before move because a repeated refusal also ends in Resetting; calling
// resetWhenDelivered for it would start the timer's wait anew.
void TCPTunnelRemoteToLocal::fail(Event event) {
    // Nothing is being written and the direction was not failing already: the reset comes now.
    const bool resetNow = state_ == State::Receiving || state_ == State::Ended;
    move(event);
    if (resetNow) resetWhenDelivered();
}

void TCPTunnelRemoteToLocal::write(std::string bytes) {
    outgoing_ = std::move(bytes);
    written_ = 0;
    writePiece();
}

void TCPTunnelRemoteToLocal::writePiece() {
    // A reply of 150000 bytes goes out as pieces of 65536, 65536 and 18928.
    const std::size_t piece = std::min(outgoing_.size() - written_, WriteChunk);
    // The buffer only points into outgoing_, which must therefore stay unchanged until the handler
    // runs.
    boost::asio::async_write(local_, boost::asio::buffer(outgoing_.data() + written_, piece),
                             session_.step([this](const boost::system::error_code& error, std::size_t bytes) {
                                 continueWrite(error, bytes);
                             }));
}

void TCPTunnelRemoteToLocal::continueWrite(const boost::system::error_code& error, std::size_t bytes) {
    if (error) {
        outgoing_.clear();
        held_.clear();
        // When this leaves Writing, a Receive is still out; its reply then finds Ended and passes
        // as Late.
        move(Event::WriteFailed);
        session_.endIfDone();
        return;
    }
    written_ += bytes;
    if (written_ < outgoing_.size()) {
        writePiece();
        return;
    }
    // The old state tells what has to follow the write; the new one is in place before the next
    // write or Receive starts.
    const State from = state_;
    move(Event::Written);
    switch (from) {
        case State::WritingHeld:
            writeHeld();
            receive();
            break;
        // No Receive follows, since a failing direction takes no bytes beyond the held ones.
        case State::FailingHeld:
            writeHeld();
            break;
        case State::Ending:
            outgoing_.clear();
            shutDownLocal();
            break;
        case State::Failing:
            outgoing_.clear();
            resetWhenDelivered();
            break;
        default:
            outgoing_.clear();  // the next Receive is out
            break;
    }
}

void TCPTunnelRemoteToLocal::writeHeld() {
    // The swap avoids a copy and leaves the bytes already written in held_, hence the clear.
    outgoing_.swap(held_);
    held_.clear();
    written_ = 0;
    writePiece();
}

// Callers move to Ended first, so ended() is already true when the session is told.
void TCPTunnelRemoteToLocal::shutDownLocal() {
    boost::system::error_code ignored;
    local_.shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    session_.endIfDone();
}

void TCPTunnelRemoteToLocal::resetWhenDelivered() {
    // A plain close would end the local stream as a complete one (an orderly end), and a reset
    // drops what the socket has not delivered yet: so a reset, once the queue is empty.
    if (local_.is_open() && !Quorvane::RPC::MessageProtocol::SendQueueEmpty(local_.native_handle())) {
        resetTimer_.expires_after(resetWait_.nextDelay());
        resetTimer_.async_wait(session_.step([this](const boost::system::error_code& error) {
            // A cancelled wait reports an error and must not lead to a reset.
            if (!error) resetWhenDelivered();
        }));
        return;
    }
    boost::system::error_code ignored;
    // Zero linger makes the close send a reset, so it has to be set before closing.
    local_.set_option(boost::asio::socket_base::linger(true, 0), ignored);
    local_.close(ignored);
    move(Event::Reset);
    session_.endReadingLocal();
}

}  // namespace API
