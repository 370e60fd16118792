#pragma once
// One relayed connection of a TCP tunnel, alive on the tunnel's event loop only. It has the
// traffic server make a TCP socket on the port ("TCP.Socket.Create", then SetRemotePort,
// SetRemoteAddress and Open) and then carries bytes both ways:
//
// - local to remote: each read of the local socket, with what the socket holds beside it (up to
//   1 MiB in all), goes out as one "TCP.Socket.Send" of exactly those bytes, whose reply is
//   only looked at for a refusal. The request borrows the bytes instead of copying them
//   (Request::borrowing): a buffer that a large read filled goes with its request,
//   which owns it until the connection has written it and then gives it back to the session's
//   ChunkPool, and the next read takes another buffer; a small read, or one while every buffer
//   is lent, is copied once into a string that its request owns. The next read is armed at once
//   while the Send bytes the server has not answered yet stay under MaxBytesInFlight,
//   else when enough replies have come. The end of the local stream (or a read error) sends one
//   "TCP.Socket.Shutdown". A Send that the server refuses (or that the lost RPC connection
//   fails) ends the relaying of local bytes and fails the connection as a failed Receive does.
// - remote to local: one "TCP.Socket.Receive" is outstanding at a time. Its bytes are written to
//   the local socket in pieces of at most 64 KiB, and the next Receive goes out as the write
//   starts, so the server's next bytes travel while these are written; a reply that comes while
//   the write is still on waits for it, and the Receive after it waits for its own write. An
//   empty reply shuts the local socket down for sending once the bytes before it are written.
//   An error reply (the server's socket failed, or the RPC connection was lost) resets
//   the local connection once the local program has taken every byte before it, so that the
//   program reads those bytes and then a reset, never the orderly end of a complete stream; a
//   failed write ends this direction only. A failed set-up resets the local connection too.
//
// Every request goes out without waiting; its reply comes back to the loop as a posted event
// that holds the connection only weakly. The tunnel server owns the connection: it drops it
// when both directions have ended or the set-up failed, or when the tunnel stops. Going away
// sends "TCP.Socket.Destroy" once the server socket exists (also after a failed set-up), and
// when it goes before the Create's reply came, the socket that the reply names is destroyed then.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Quorvane/RPC/ClientFwd.h"
#include "Quorvane/RPC/Future.h"
#include "Quorvane/RPC/RemoteId.h"

namespace API {

class TCPTunnelServer;
struct TunnelTarget;

namespace Detail {

// Posts from any thread into a tunnel's loop until the tunnel cuts it (before its loop goes).
struct TunnelMailbox {
    explicit TunnelMailbox(boost::asio::io_context& loop) : io(&loop) {}
    void post(std::function<void()> event) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (io != nullptr) boost::asio::post(*io, std::move(event));
    }
    void cut() {
        const std::lock_guard<std::mutex> lock(mutex);
        io = nullptr;
    }

    std::mutex mutex;
    boost::asio::io_context* io;
};

// The buffers that one connection reads its local socket into. A buffer lent to a request comes
// back when the request lets it go, on whichever thread that is. At most MaxChunks exist, so
// requests that wait to be written pin at most that many buffers.
//
// A buffer's bytes are not cleared: the socket fills them. When a connection's pool goes, its
// buffers are kept for the next connection (at most MaxChunks for the process): memory touched
// for the first time costs a page fault per page, many times what copying the same bytes costs,
// and every connection of a fast program would otherwise fault in MaxChunks new buffers.
class ChunkPool : public std::enable_shared_from_this<ChunkPool> {
public:
    class Chunk {
    public:
        explicit Chunk(std::size_t size) : bytes_(new char[size]), size_(size) {}
        char* data() { return bytes_.get(); }
        std::size_t size() const { return size_; }

    private:
        std::unique_ptr<char[]> bytes_;
        std::size_t size_;
    };
    static constexpr std::size_t MaxChunks = 8;

    explicit ChunkPool(std::size_t chunkSize) : chunkSize_(chunkSize) {}
    // Hands the buffers it holds on to the process's keep.
    ~ChunkPool();
    ChunkPool(const ChunkPool&) = delete;
    ChunkPool& operator=(const ChunkPool&) = delete;
    // A buffer of the chunk size: a returned one, else (while fewer than MaxChunks exist) one
    // that an ended connection left, or a new one; null when every buffer is lent.
    std::unique_ptr<Chunk> take();
    // An owner of `chunk` for a request: releasing it gives the buffer back.
    std::shared_ptr<const void> lend(std::unique_ptr<Chunk> chunk);
    void give(std::unique_ptr<Chunk> chunk);

private:
    const std::size_t chunkSize_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Chunk>> free_;
    std::size_t made_ = 0;
};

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
    bool came();
    // The maker: the request's Future. True when the reply came already and refused the bytes.
    bool hold(Quorvane::RPC::Future<void> reply);

private:
    static bool Refused(Quorvane::RPC::Future<void>& reply);

    std::mutex mutex_;
    Quorvane::RPC::Future<void> reply_;
    bool came_ = false;
};

}  // namespace Detail

class TCPTunnelSession : public std::enable_shared_from_this<TCPTunnelSession> {
public:
    // Send bytes without a reply beyond which the local socket is not read.
    static constexpr std::size_t MaxBytesInFlight = std::size_t(4) << 20;
    static constexpr std::size_t ReadSize = std::size_t(1) << 20;
    static constexpr std::size_t WriteChunk = std::size_t(64) << 10;
    // Reads from this size on lend their buffer to their request; smaller ones are copied.
    static constexpr std::size_t LendFrom = std::size_t(64) << 10;

    TCPTunnelSession(TCPTunnelServer& server, const TunnelTarget& target,
                     std::shared_ptr<Detail::TunnelMailbox> mailbox, boost::asio::ip::tcp::socket local);
    ~TCPTunnelSession();
    TCPTunnelSession(const TCPTunnelSession&) = delete;
    TCPTunnelSession& operator=(const TCPTunnelSession&) = delete;

    // Sends "TCP.Socket.Create"; the rest follows on the loop.
    void start();

private:
    enum class Stage { Creating, SettingPort, SettingAddress, Opening, Relaying };

    // A notice for the RPC connection's I/O thread: posts `event` to the loop.
    std::function<void()> notice(void (TCPTunnelSession::*event)());
    // Runs an event of the loop; a failure inside it ends the connection.
    void guarded(const std::function<void()>& body);
    void setUpReplied();
    void setUpFailed(const std::string& reason);
    // Arms one read of the local socket (localRead handles it).
    void check_local_socket();
    void localRead(const boost::system::error_code& error, std::size_t bytes);
    // Reads the local socket again when the Send bytes without a reply leave room, else has the
    // next reply that makes room call sendReplied.
    void readWhenRoom();
    bool windowOpen() const;
    void sendReplied();
    // The server refused a Send: the bytes after it must not follow as if it had them, so the
    // connection fails as when a Receive fails.
    void sendFailed();
    void endLocal();
    void receive();
    // The outstanding Receive's reply came: takes it and writes it to the local socket (or ends
    // this direction), and sends the next Receive.
    void check_remote_socket();
    void writeLocal();
    void localWritten(const boost::system::error_code& error, std::size_t bytes);
    // Applies the end of the remote stream that a reply brought, once nothing is left to write.
    void finishRemote();
    // The remote stream failed: resets the local connection once the local program has every
    // byte written to it (the socket's send queue is empty), looking again after 2, 4, ... and
    // then every 50 ms.
    void resetLocal();
    void endRemote();
    void endIfDone();

    TCPTunnelServer& server_;
    const TunnelTarget& target_;
    std::shared_ptr<Detail::TunnelMailbox> mailbox_;
    boost::asio::ip::tcp::socket local_;
    boost::asio::steady_timer resetTimer_;
    std::chrono::milliseconds resetDelay_{1};
    Stage stage_ = Stage::Creating;
    std::optional<Quorvane::RPC::RemoteId> id_;
    // The Create's reply until the loop takes it. A connection that goes before it came leaves it
    // to `createLeft_`, and the socket it names is destroyed (one way) when it comes: on the RPC
    // connection's I/O thread, since the loop may be gone by then.
    Quorvane::RPC::Future<Quorvane::RPC::RemoteId> create_;
    std::shared_ptr<Quorvane::RPC::LateReply> createLeft_;
    Quorvane::RPC::Future<void> step_;
    std::optional<unsigned int> stepRequest_;  // the awaited set-up request, by message id
    Quorvane::RPC::Future<std::string> received_;
    std::optional<unsigned int> receiveRequest_;  // the awaited Receive
    std::shared_ptr<Detail::ChunkPool> chunks_;
    std::unique_ptr<Detail::ChunkPool::Chunk> readBuffer_;  // the next read goes here
    std::shared_ptr<Detail::SendWindow> window_;
    std::size_t sent_ = 0;  // Send bytes given to the connection
    bool reading_ = false;
    bool sendRefused_ = false;  // no local bytes are relayed any more
    bool localEnded_ = false;
    bool remoteEnded_ = false;
    bool ended_ = false;
    enum class RemoteEnd { None, Ended, Failed };
    RemoteEnd remoteEnd_ = RemoteEnd::None;
    std::string outgoing_;  // being written to the local socket
    std::size_t written_ = 0;
    std::string waiting_;   // the reply that came during that write
};

}  // namespace API
