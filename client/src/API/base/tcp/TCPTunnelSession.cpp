#include "tcp/TCPTunnelSession.h"

#include <sys/ioctl.h>
#include <linux/sockios.h>

#include <algorithm>
#include <boost/asio/buffer.hpp>
#include <boost/asio/write.hpp>
#include <exception>
#include <utility>

#include "Quorvane/Communication/Commands/TCPSocket.h"
#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/Client.h"
#include "tcp/TCPTunnelServer.h"

namespace API {
namespace {

namespace Socket = Quorvane::Communication::TCP::Socket;
using Quorvane::RPC::Client;

}  // namespace

namespace Detail {

namespace {

// The buffers of ended connections, for the next ones (ChunkPool). Never destroyed: a tunnel may
// go at process exit, after function-local statics made later than it.
struct KeptChunks {
    std::mutex mutex;
    std::vector<std::unique_ptr<ChunkPool::Chunk>> chunks;

    static KeptChunks& instance() {
        static KeptChunks* const kept = new KeptChunks();
        return *kept;
    }
    std::unique_ptr<ChunkPool::Chunk> take(std::size_t size) {
        const std::lock_guard<std::mutex> lock(mutex);
        while (!chunks.empty()) {
            std::unique_ptr<ChunkPool::Chunk> chunk = std::move(chunks.back());
            chunks.pop_back();
            if (chunk->size() == size) return chunk;
        }
        return nullptr;
    }
    void keep(std::vector<std::unique_ptr<ChunkPool::Chunk>>& left) {
        const std::lock_guard<std::mutex> lock(mutex);
        while (!left.empty() && chunks.size() < ChunkPool::MaxChunks) {
            chunks.push_back(std::move(left.back()));
            left.pop_back();
        }
    }
};

}  // namespace

ChunkPool::~ChunkPool() { KeptChunks::instance().keep(free_); }

std::unique_ptr<ChunkPool::Chunk> ChunkPool::take() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!free_.empty()) {
            std::unique_ptr<Chunk> chunk = std::move(free_.back());
            free_.pop_back();
            return chunk;
        }
        if (made_ == MaxChunks) return nullptr;
        ++made_;
    }
    if (std::unique_ptr<Chunk> kept = KeptChunks::instance().take(chunkSize_)) return kept;
    return std::make_unique<Chunk>(chunkSize_);
}

std::shared_ptr<const void> ChunkPool::lend(std::unique_ptr<Chunk> chunk) {
    // The deleter keeps the pool alive: a request may outlive the connection that made it.
    return std::shared_ptr<const Chunk>(chunk.release(), [pool = shared_from_this()](const Chunk* lent) {
        pool->give(std::unique_ptr<Chunk>(const_cast<Chunk*>(lent)));
    });
}

void ChunkPool::give(std::unique_ptr<Chunk> chunk) {
    const std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(std::move(chunk));
}

bool SendReply::came() {
    const std::lock_guard<std::mutex> lock(mutex_);
    came_ = true;
    return reply_.valid() && Refused(reply_);
}

bool SendReply::hold(Quorvane::RPC::Future<void> reply) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (came_) return Refused(reply);
    reply_ = std::move(reply);
    return false;
}

bool SendReply::Refused(Quorvane::RPC::Future<void>& reply) {
    try {
        reply.get();  // in already: returns at once
        return false;
    } catch (...) {
        // Whatever the reply raises (an error of the server's, a lost connection), the server
        // does not have the bytes.
        return true;
    }
}

}  // namespace Detail

TCPTunnelSession::TCPTunnelSession(TCPTunnelServer& server, const TunnelTarget& target,
                                   std::shared_ptr<Detail::TunnelMailbox> mailbox, boost::asio::ip::tcp::socket local)
    : server_(server), target_(target), mailbox_(std::move(mailbox)), local_(std::move(local)),
      resetTimer_(local_.get_executor()),
      chunks_(std::make_shared<Detail::ChunkPool>(ReadSize)),
      readBuffer_(chunks_->take()),
      window_(std::make_shared<Detail::SendWindow>()) {}

TCPTunnelSession::~TCPTunnelSession() {
    const Client& client = *target_.client;
    // Replies that the server may hold for good (a Receive, an Open) are not waited for when the
    // connection closes.
    if (receiveRequest_) client.forgetReply(*receiveRequest_);
    // A Create's reply is still awaited: the socket it names is destroyed when it comes.
    if (stepRequest_ && stage_ != Stage::Relaying && stage_ != Stage::Creating) client.forgetReply(*stepRequest_);
    if (create_.valid()) {
        // Not taken by the loop: the socket that the reply names (none when it was refused) is
        // destroyed now when the reply is in, else when it comes.
        auto reply = std::make_shared<Quorvane::RPC::Future<Quorvane::RPC::RemoteId>>(std::move(create_));
        createLeft_->leave([client = target_.client, reply] {
            Quorvane::RPC::RemoteId id;
            try {
                id = reply->get();  // in already: returns at once
            } catch (...) {
                return;  // refused, lost or unreadable: no socket to destroy
            }
            if (!id.isEmpty()) client->send_no_return<Socket::Destroy>(id);
        });
    }
    if (id_) client.send_no_return<Socket::Destroy>(*id_);
    boost::system::error_code ignored;
    local_.close(ignored);
}

std::function<void()> TCPTunnelSession::notice(void (TCPTunnelSession::*event)()) {
    return [mailbox = mailbox_, self = weak_from_this(), event] {
        mailbox->post([self, event] {
            if (const std::shared_ptr<TCPTunnelSession> session = self.lock()) session->guarded([&] { ((*session).*event)(); });
        });
    };
}

void TCPTunnelSession::guarded(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        QUORVANE_LOG(Quorvane::Logging::WARNING) << "TCP Tunnel: connection to " << target_.remoteAddress << ":"
                                                 << target_.remotePort << " ended. Reason: " << e.what();
        if (!ended_) {
            ended_ = true;
            server_.SessionEnded(shared_from_this());
        }
    }
}

void TCPTunnelSession::start() {
    const Client& client = *target_.client;
    createLeft_ = std::make_shared<Quorvane::RPC::LateReply>();
    std::function<void()> replied = notice(&TCPTunnelSession::setUpReplied);
    create_ = client.do_send_async<Socket::Create>(
        Socket::Create::argument_type(target_.port), client.exceptionMapper(),
        [left = createLeft_, replied = std::move(replied)] {
            if (!left->came()) replied();
        },
        &stepRequest_);
}

void TCPTunnelSession::setUpReplied() {
    const Client& client = *target_.client;
    const auto next = [&](auto command, auto... values) {
        using C = decltype(command);
        step_ = client.do_send_async<C>(typename C::argument_type(*id_, values...), client.exceptionMapper(),
                                        notice(&TCPTunnelSession::setUpReplied), &stepRequest_);
    };
    try {
        switch (stage_) {
            case Stage::Creating:
                id_ = std::exchange(create_, {}).get();
                stage_ = Stage::SettingPort;
                next(Socket::SetRemotePort(), target_.remotePort);
                return;
            case Stage::SettingPort:
                step_.get();
                stage_ = Stage::SettingAddress;
                next(Socket::SetRemoteAddress(), target_.remoteAddress);
                return;
            case Stage::SettingAddress:
                step_.get();
                stage_ = Stage::Opening;
                next(Socket::Open());
                return;
            case Stage::Opening:
                step_.get();
                stage_ = Stage::Relaying;
                stepRequest_.reset();
                break;
            case Stage::Relaying:
                return;
        }
    } catch (const std::exception& e) {
        setUpFailed(std::string(". Reason: ") + e.what());
        return;
    } catch (...) {
        setUpFailed(".");
        return;
    }
    receive();
    // Reads that find nothing more return at once (localRead).
    boost::system::error_code ignored;
    local_.non_blocking(true, ignored);
    check_local_socket();
}

void TCPTunnelSession::setUpFailed(const std::string& reason) {
    stepRequest_.reset();
    QUORVANE_LOG(Quorvane::Logging::WARNING) << "TCP Tunnel: failed to create a connection to " << target_.remoteAddress
                                             << ":" << target_.remotePort << reason;
    // A reset: a plain close would tell the local program that the connection was made and the
    // remote peer sent nothing. Nothing was relayed yet, so nothing waits to be delivered.
    boost::system::error_code ignored;
    local_.set_option(boost::asio::socket_base::linger(true, 0), ignored);
    local_.close(ignored);
    ended_ = true;
    server_.SessionEnded(shared_from_this());
}

// ---- local to remote -------------------------------------------------------------------------

void TCPTunnelSession::check_local_socket() {
    reading_ = true;
    local_.async_read_some(boost::asio::buffer(readBuffer_->data(), readBuffer_->size()),
                           [self = weak_from_this()](const boost::system::error_code& error, std::size_t bytes) {
                               if (const std::shared_ptr<TCPTunnelSession> session = self.lock())
                                   session->guarded([&] { session->localRead(error, bytes); });
                           });
}

void TCPTunnelSession::localRead(const boost::system::error_code& error, std::size_t bytes) {
    reading_ = false;
    if (sendRefused_) {  // the connection is failing: nothing more goes out
        endLocal();
        return;
    }
    if (error) {
        endLocal();
        return;
    }
    // What else the socket holds already goes into the same Send, so that a program that writes
    // fast is relayed in few large requests (a slow one still gets each read sent at once).
    bool ended = false;
    Detail::ChunkPool::Chunk& buffer = *readBuffer_;
    while (bytes < buffer.size()) {
        boost::system::error_code more;
        const std::size_t n = local_.read_some(boost::asio::buffer(buffer.data() + bytes, buffer.size() - bytes), more);
        if (more == boost::asio::error::would_block || more == boost::asio::error::try_again) break;
        if (more) {
            ended = true;
            break;
        }
        bytes += n;
    }
    // The request owns the bytes until they are written: the read buffer itself when there is
    // another to read into next, else a copy.
    Quorvane::RPC::BorrowedBytes lent;
    lent.size = bytes;
    std::unique_ptr<Detail::ChunkPool::Chunk> next = bytes >= LendFrom ? chunks_->take() : nullptr;
    if (next) {
        lent.data = buffer.data();
        lent.owner = chunks_->lend(std::exchange(readBuffer_, std::move(next)));
    } else {
        auto copy = std::make_shared<const std::string>(buffer.data(), bytes);
        lent.data = copy->data();
        lent.owner = std::move(copy);
    }
    const Client& client = *target_.client;
    sent_ += bytes;
    // The reply tells that the server has the bytes, or that it refused them; the loop hears of
    // it only for a refusal, or while its reading waits for room.
    const auto reply = std::make_shared<Detail::SendReply>();
    const std::function<void()> refused = notice(&TCPTunnelSession::sendFailed);
    const bool refusedAlready = reply->hold(client.callAsync(
        Quorvane::RPC::Request<Socket::Send>::borrowing(std::make_tuple(*id_), std::move(lent))
            .mapped(Client::defaultMapper())
            .notify([window = window_, mailbox = mailbox_, self = weak_from_this(), bytes, reply, refused] {
                window->answered.fetch_add(bytes);
                if (reply->came()) refused();
                if (!window->waiting.exchange(false)) return;
                mailbox->post([self] {
                    if (const std::shared_ptr<TCPTunnelSession> session = self.lock())
                        session->guarded([&] { session->sendReplied(); });
                });
            })));
    if (refusedAlready) refused();
    if (ended) {
        endLocal();
    } else {
        readWhenRoom();
    }
}

bool TCPTunnelSession::windowOpen() const { return sent_ - window_->answered.load() < MaxBytesInFlight; }

void TCPTunnelSession::readWhenRoom() {
    if (windowOpen()) {
        check_local_socket();
        return;
    }
    window_->waiting.store(true);
    // A reply that came before the flag was up has not called: look again. Whichever side takes
    // the flag down goes on reading, so exactly one does.
    if (windowOpen() && window_->waiting.exchange(false)) check_local_socket();
}

void TCPTunnelSession::sendReplied() {
    if (!reading_ && !localEnded_ && !sendRefused_ && local_.is_open()) readWhenRoom();
}

void TCPTunnelSession::sendFailed() {
    if (sendRefused_) return;
    sendRefused_ = true;
    QUORVANE_LOG(Quorvane::Logging::WARNING) << "TCP Tunnel: bytes for " << target_.remoteAddress << ":"
                                             << target_.remotePort << " were refused; the connection is reset";
    if (remoteEnd_ == RemoteEnd::Failed) return;  // failing already
    const bool applied = remoteEnd_ == RemoteEnd::Ended && outgoing_.empty();  // the local socket was shut down
    remoteEnd_ = RemoteEnd::Failed;
    if (applied) {
        resetLocal();
    } else if (outgoing_.empty()) {
        finishRemote();
    }
}

void TCPTunnelSession::endLocal() {
    if (!localEnded_) {
        localEnded_ = true;
        target_.client->send_no_return<Socket::Shutdown>(*id_);
    }
    endIfDone();
}

// ---- remote to local -------------------------------------------------------------------------

void TCPTunnelSession::receive() {
    const Client& client = *target_.client;
    received_ = client.do_send_async<Socket::Receive>(Socket::Receive::argument_type(*id_), client.exceptionMapper(),
                                                      notice(&TCPTunnelSession::check_remote_socket), &receiveRequest_);
}

void TCPTunnelSession::check_remote_socket() {
    receiveRequest_.reset();
    // The local socket failed meanwhile, or a refused Send fails the connection.
    if (remoteEnded_ || remoteEnd_ != RemoteEnd::None) return;
    std::string bytes;
    try {
        bytes = received_.get();
    } catch (...) {
        // The server socket failed: the local program learns it by a reset connection, after
        // the bytes that came before.
        remoteEnd_ = RemoteEnd::Failed;
        if (outgoing_.empty()) finishRemote();
        return;
    }
    if (bytes.empty()) {
        remoteEnd_ = RemoteEnd::Ended;
        if (outgoing_.empty()) finishRemote();
        return;
    }
    if (!outgoing_.empty()) {
        // Written once the bytes before them are; the next Receive goes out then.
        waiting_ = std::move(bytes);
        return;
    }
    outgoing_ = std::move(bytes);
    written_ = 0;
    writeLocal();
    receive();
}

void TCPTunnelSession::writeLocal() {
    const std::size_t piece = std::min(outgoing_.size() - written_, WriteChunk);
    boost::asio::async_write(
        local_, boost::asio::buffer(outgoing_.data() + written_, piece),
        [self = weak_from_this()](const boost::system::error_code& error, std::size_t bytes) {
            const std::shared_ptr<TCPTunnelSession> session = self.lock();
            if (!session) return;
            session->guarded([&] { session->localWritten(error, bytes); });
        });
}

void TCPTunnelSession::localWritten(const boost::system::error_code& error, std::size_t bytes) {
    if (error) {
        outgoing_.clear();
        waiting_.clear();
        endRemote();
        return;
    }
    written_ += bytes;
    if (written_ < outgoing_.size()) {
        writeLocal();
        return;
    }
    if (!waiting_.empty()) {
        outgoing_.swap(waiting_);
        waiting_.clear();
        written_ = 0;
        writeLocal();
        if (remoteEnd_ == RemoteEnd::None) receive();
        return;
    }
    outgoing_.clear();
    if (remoteEnd_ != RemoteEnd::None) finishRemote();
}

void TCPTunnelSession::finishRemote() {
    if (remoteEnd_ == RemoteEnd::Failed) {
        resetLocal();
        return;
    }
    boost::system::error_code ignored;
    local_.shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    endRemote();
}

void TCPTunnelSession::resetLocal() {
    // A plain close would end the local stream as a complete one (an orderly end), and a reset
    // drops what the socket has not delivered yet: so a reset, once the queue is empty.
    int queued = 0;
    if (local_.is_open() && ::ioctl(local_.native_handle(), SIOCOUTQ, &queued) == 0 && queued > 0) {
        resetDelay_ = std::min(resetDelay_ * 2, std::chrono::milliseconds(50));
        resetTimer_.expires_after(resetDelay_);
        resetTimer_.async_wait([self = weak_from_this()](const boost::system::error_code& error) {
            if (error) return;
            if (const std::shared_ptr<TCPTunnelSession> session = self.lock()) session->guarded([&] { session->resetLocal(); });
        });
        return;
    }
    boost::system::error_code ignored;
    local_.set_option(boost::asio::socket_base::linger(true, 0), ignored);
    local_.close(ignored);
    if (!reading_) endLocal();  // a pending read ends the other direction itself
    endRemote();
}

void TCPTunnelSession::endRemote() {
    if (remoteEnded_) return;
    remoteEnded_ = true;
    endIfDone();
}

void TCPTunnelSession::endIfDone() {
    if (ended_ || !localEnded_ || !remoteEnded_) return;
    ended_ = true;
    server_.SessionEnded(shared_from_this());
}

}  // namespace API
