#pragma once
// The local-to-remote direction of one relayed connection of a TCP tunnel (TCPTunnelSession),
// on the tunnel's loop. Each read of the local socket, with what the socket holds beside it (up
// to 1 MiB in all), goes out as one "TCP.Socket.Send" of exactly those bytes, whose reply is
// only looked at for a refusal. The request borrows the bytes instead of copying them
// (Request::borrowing): a buffer that a large read filled goes with its request, which
// owns it until the connection has written it and then gives it back to the direction's
// ChunkPool, and the next read takes another buffer; a small read, or one while every buffer is
// lent, is copied once into a string that its request owns. The next read is armed at once while
// the Send bytes the server has not answered yet stay under MaxBytesInFlight, else when enough
// replies have come. The end of the local stream (or a read error) sends one
// "TCP.Socket.Shutdown". A Send that the server refuses (or that the lost RPC connection fails)
// ends the relaying of local bytes, and the connection fails as when a Receive fails.
//
// One state, changed only by the transitions below (Next holds them as a table); each checks the
// state it leaves, and an impossible one is a logic error (an assertion in debug builds;
// otherwise the state stays):
//
//   Idle            the connection is being set up
//   Reading         a read of the local socket is armed
//   AwaitingRoom    the Send bytes without a reply fill the window: the next reply tells the loop
//   Ended           the local stream ended, or its read failed: the Shutdown went out
//   RefusedReading  a Send was refused while a read was armed: the read's bytes go nowhere
//   Refused         a Send was refused while reading waited for room: nothing is read any more
//   RefusedEnded    a Send was refused, and the Shutdown went out
//
//   from                      event                                             to
//   Idle                      Start: the set-up is done, a read is armed        Reading
//   Reading, AwaitingRoom     Arm: the window has room, a read is armed         Reading
//   Reading, AwaitingRoom     Fill: the window is full                          AwaitingRoom
//   Reading                   End: a read found the end of the stream or        Ended
//                             failed (after sending what it read)
//   RefusedReading            End: the read came back                           RefusedEnded
//   Reading                   Refuse: a Send was refused                        RefusedReading
//   AwaitingRoom              Refuse                                            Refused
//   Ended                     Refuse                                            RefusedEnded
//   RefusedReading, Refused,  Refuse (refused already)                          unchanged
//   RefusedEnded
//   AwaitingRoom              Close: the other direction reset the local        Ended
//                             connection (the Shutdown goes out)
//   Refused                   Close (the Shutdown goes out)                     RefusedEnded
//   Reading, RefusedReading   Close (the armed read comes back with an error)   unchanged
//   Ended, RefusedEnded       Close                                             unchanged

#include <boost/asio/ip/tcp.hpp>
#include <cstddef>
#include <memory>
#include <optional>

#include "Quorvane/RPC/ClientFwd.h"
#include "Quorvane/RPC/RemoteId.h"
#include "tcp/ChunkPool.h"

namespace API {

class TCPTunnelSession;

namespace Detail {
struct SendWindow;
}  // namespace Detail

class TCPTunnelLocalToRemote {
public:
    // Send bytes without a reply beyond which the local socket is not read.
    static constexpr std::size_t MaxBytesInFlight = std::size_t(4) << 20;
    static constexpr std::size_t ReadSize = std::size_t(1) << 20;
    // Reads from this size on lend their buffer to their request; smaller ones are copied.
    static constexpr std::size_t LendFrom = std::size_t(64) << 10;

    enum class State { Idle, Reading, AwaitingRoom, Ended, RefusedReading, Refused, RefusedEnded };
    enum class Event { Start, Arm, Fill, End, Refuse, Close };
    // The state that `event` leads to from `from`; none when the transition is impossible.
    static std::optional<State> Next(State from, Event event) noexcept;

    // `session` owns this direction and `local`; `client` is the port's connection.
    TCPTunnelLocalToRemote(TCPTunnelSession& session, boost::asio::ip::tcp::socket& local,
                           const Quorvane::RPC::Client& client);
    ~TCPTunnelLocalToRemote();
    TCPTunnelLocalToRemote(const TCPTunnelLocalToRemote&) = delete;
    TCPTunnelLocalToRemote& operator=(const TCPTunnelLocalToRemote&) = delete;

    State state() const { return state_; }
    bool ended() const { return state_ == State::Ended || state_ == State::RefusedEnded; }

    // The set-up is done: relays the local socket's bytes to the server's `socket`.
    void start(const Quorvane::RPC::RemoteId& socket);
    // A Send was refused: no local bytes go out any more. False when one was refused before.
    bool refuse();
    // The other direction reset the local connection: the reading ends, at once or when the
    // armed read comes back with an error.
    void endReading();

private:
    void move(Event event) noexcept;
    void armRead();
    // A read came back: sends what it brought and reads again, or ends the direction.
    void relayRead(const boost::system::error_code& error, std::size_t bytes);
    // Reads what else the socket holds into the read buffer after its first `bytes`, adding it to
    // them. False when that found the end of the stream or an error.
    bool readAvailable(std::size_t& bytes);
    // Sends the first `bytes` of the read buffer, lending the buffer to the request when there is
    // another to read into next.
    void sendReadBytes(std::size_t bytes);
    // Arms the next read when the Send bytes without a reply leave room, else has the next reply
    // call lookForRoom.
    void readWhenRoom();
    bool windowOpen() const;
    // A Send's reply came while reading waited for room: reads again if there is room now.
    void lookForRoom();
    // Sends the Shutdown: Ended or RefusedEnded by `event`.
    void end(Event event);

    TCPTunnelSession& session_;
    boost::asio::ip::tcp::socket& local_;
    const Quorvane::RPC::Client& client_;
    Quorvane::RPC::RemoteId socket_;
    State state_ = State::Idle;
    std::shared_ptr<Detail::ChunkPool> chunks_;
    std::unique_ptr<Detail::ChunkPool::Chunk> readBuffer_;  // the next read goes here
    std::shared_ptr<Detail::SendWindow> window_;
    std::size_t sent_ = 0;  // Send bytes given to the connection
};

}  // namespace API
