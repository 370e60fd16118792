#pragma once
// The remote-to-local direction of one relayed connection of a TCP tunnel (TCPTunnelSession), on
// the tunnel's loop. One "TCP.Socket.Receive" is outstanding at a time. Its bytes are written to
// the local socket in pieces of at most 64 KiB, and the next Receive goes out as the write
// starts, so the server's next bytes travel while these are written; a reply that comes while
// the write is still on waits for it (held), and the Receive after it waits for its own write.
// An empty reply shuts the local socket down for sending once the bytes before it are written.
// An error reply (the server's socket failed, or the RPC connection was lost), or a Send that the
// server refused, resets the local connection once the local program has taken every byte
// before it (the socket's send queue is empty: SendQueueWait, looking again after 2, 4, ... and
// then every 50 ms), so that the program reads those bytes and then a reset, never the orderly
// end of a complete stream; a failed write ends this direction only.
//
// One state, changed only by the transitions below (Next holds them as a table); each checks the
// state it leaves, and an impossible one is a logic error (an assertion in debug builds;
// otherwise the state stays):
//
//   Idle         the connection is being set up
//   Receiving    a Receive is out, nothing is being written
//   Writing      a reply's bytes are being written, the next Receive is out
//   WritingHeld  a reply's bytes are being written, and the next reply's wait for them
//   Ending       the last bytes are being written: then the local socket is shut down for sending
//   Failing      the last bytes are being written: then the local connection is reset
//   FailingHeld  as Failing, with a held reply's bytes to write after them
//   Resetting    the local connection is reset as soon as its send queue is empty
//   Ended        over: the local socket was shut down for sending, or a write failed
//   Failed       over: the local connection was reset, or a write failed while failing
//
//   from                  event                                                  to
//   Idle                  Start: the set-up is done, the first Receive goes out  Receiving
//   Receiving             Bytes: a reply brought bytes, the write starts and     Writing
//                         the next Receive goes out
//   Writing               Bytes (held)                                           WritingHeld
//   Receiving             End: a reply brought nothing (shut down now)           Ended
//   Writing               End                                                    Ending
//   Receiving             Fail: a reply was an error                             Resetting
//   Writing               Fail                                                   Failing
//   Failing, Resetting,   Late: the reply of the Receive that was out when the   unchanged
//   Ended, Failed         direction stopped taking bytes (dropped unread)
//   Receiving, Ended      Refuse: a Send was refused                             Resetting
//   Writing, Ending       Refuse                                                 Failing
//   WritingHeld           Refuse                                                 FailingHeld
//   Failing, FailingHeld, Refuse (failing already)                               unchanged
//   Resetting, Failed
//   Writing               Written: every byte of the write is written            Receiving
//   WritingHeld           Written (the held bytes are written next, the next     Writing
//                         Receive goes out)
//   Ending                Written (shut down now)                                Ended
//   Failing               Written                                                Resetting
//   FailingHeld           Written (the held bytes are written next)              Failing
//   Writing, WritingHeld, WriteFailed: a write failed                            Ended
//   Ending
//   Failing, FailingHeld  WriteFailed                                            Failed
//   Resetting             Reset: the send queue is empty, the connection reset   Failed

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "Quorvane/RPC/ClientFwd.h"
#include "Quorvane/RPC/Future.h"
#include "Quorvane/RPC/MessageProtocol/SendQueueWait.h"
#include "Quorvane/RPC/RemoteId.h"

namespace API {

class TCPTunnelSession;

class TCPTunnelRemoteToLocal {
public:
    static constexpr std::size_t WriteChunk = std::size_t(64) << 10;

    enum class State { Idle, Receiving, Writing, WritingHeld, Ending, Failing, FailingHeld, Resetting, Ended, Failed };
    enum class Event { Start, Bytes, End, Fail, Late, Refuse, Written, WriteFailed, Reset };
    // The state that `event` leads to from `from`; none when the transition is impossible.
    static std::optional<State> Next(State from, Event event) noexcept;

    // `session` owns this direction and `local`; `client` is the port's connection.
    TCPTunnelRemoteToLocal(TCPTunnelSession& session, boost::asio::ip::tcp::socket& local,
                           const Quorvane::RPC::Client& client);
    // Forgets the Receive out: the server may hold its reply for good, and closing the RPC
    // connection does not wait for it.
    ~TCPTunnelRemoteToLocal();
    TCPTunnelRemoteToLocal(const TCPTunnelRemoteToLocal&) = delete;
    TCPTunnelRemoteToLocal& operator=(const TCPTunnelRemoteToLocal&) = delete;

    State state() const { return state_; }
    bool ended() const { return state_ == State::Ended || state_ == State::Failed; }

    // The set-up is done: relays the bytes of the server's `socket` to the local socket.
    void start(const Quorvane::RPC::RemoteId& socket);
    // A Send was refused: the local connection is reset after the bytes that came before.
    void refuse();

private:
    void move(Event event) noexcept;
    void receive();
    // The Receive's reply came: writes its bytes (or holds them), or ends or fails the direction.
    void relayReceived();
    // Fail or Refuse: the local connection is reset after the bytes that came before.
    void fail(Event event);
    void write(std::string bytes);
    // The held reply's bytes, once the write before them is done.
    void writeHeld();
    void writePiece();
    // A piece was written: writes the next one, or what comes after the write (by the state).
    void continueWrite(const boost::system::error_code& error, std::size_t bytes);
    void shutDownLocal();
    // Resets the local connection once its socket's send queue is empty, looking again after
    // each delay of resetWait_ until it is.
    void resetWhenDelivered();

    TCPTunnelSession& session_;
    boost::asio::ip::tcp::socket& local_;
    const Quorvane::RPC::Client& client_;
    Quorvane::RPC::RemoteId socket_;
    State state_ = State::Idle;
    Quorvane::RPC::Future<std::string> received_;
    std::optional<unsigned int> receiveRequest_;  // the Receive out, by message id
    std::string outgoing_;  // being written to the local socket
    std::size_t written_ = 0;
    std::string held_;  // the reply that came during that write
    boost::asio::steady_timer resetTimer_;
    Quorvane::RPC::MessageProtocol::SendQueueWait resetWait_{std::chrono::milliseconds(2)};
};

}  // namespace API
