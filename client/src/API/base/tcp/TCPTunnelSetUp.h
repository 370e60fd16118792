#pragma once
// The set-up of one relayed connection of a TCP tunnel (TCPTunnelSession), and where the
// connection stands. It has the traffic server make a TCP socket on the port
// ("TCP.Socket.Create", then SetRemotePort, SetRemoteAddress and Open), one request after the
// reply of the one before, and owns that socket: going away sends "TCP.Socket.Destroy" once the
// socket exists (also after a failed set-up), and when it goes before the Create's reply came,
// the socket that the reply names is destroyed then, on the RPC connection's I/O thread, since
// the tunnel's loop may be gone by then (sendCreate).
//
// One state, changed only by the transitions below (Next holds them as a table); each checks the
// state it leaves, and an impossible one is a logic error (an assertion in debug builds;
// otherwise the state stays):
//
//   Creating        the Create is out
//   SettingPort     the SetRemotePort is out
//   SettingAddress  the SetRemoteAddress is out
//   Opening         the Open is out
//   Relaying        the socket is open: both directions carry bytes
//   Ended           the tunnel server was told to drop the connection
//
//   from                                   event                                       to
//   Creating, SettingPort, SettingAddress  Answer: the reply came, the next request    the next
//                                          went out                                    stage
//   Opening                                Answer                                      Relaying
//   Creating, SettingPort, SettingAddress, Fail: a reply was an error, or a request    Ended
//   Opening                                could not go
//   any but Ended                          End: both directions are over, or a step    Ended
//                                          of the loop failed
//
// Loop thread only, but for what the notices of the replies do (the RPC connection's I/O thread).

#include <functional>
#include <optional>

#include "Quorvane/RPC/ClientFwd.h"
#include "Quorvane/RPC/Future.h"
#include "Quorvane/RPC/RemoteId.h"

namespace API {

struct TunnelTarget;

class TCPTunnelSetUp {
public:
    enum class State { Creating, SettingPort, SettingAddress, Opening, Relaying, Ended };
    enum class Event {
        Answer,  // the awaited reply came without an error
        Fail,    // the set-up failed
        End,     // the connection ends
    };
    // The state that `event` leads to from `from`; none when the transition is impossible.
    static std::optional<State> Next(State from, Event event) noexcept;

    explicit TCPTunnelSetUp(const TunnelTarget& target) : target_(target) {}
    // Forgets the reply of a set-up request still out (the server may hold an Open's for good),
    // drops the Create's reply unread when the loop has not taken it (the socket it names is
    // destroyed when it comes), and destroys the socket made.
    ~TCPTunnelSetUp();
    TCPTunnelSetUp(const TCPTunnelSetUp&) = delete;
    TCPTunnelSetUp& operator=(const TCPTunnelSetUp&) = delete;

    State state() const { return state_; }
    bool relaying() const { return state_ == State::Relaying; }
    bool ended() const { return state_ == State::Ended; }
    // The server's socket; Relaying only.
    const Quorvane::RPC::RemoteId& socket() const { return *socket_; }

    // Sends the Create. `replied` runs on the I/O thread as each set-up reply comes (it posts to
    // the loop, which calls advance).
    void start(std::function<void()> replied);
    // The awaited reply is in: takes it and sends the next request. True when that was the
    // Open's: the connection relays. Raises the reply's error, or the next request's (fail
    // follows).
    bool advance();
    void fail() { move(Event::Fail); }
    // Ended now; false when it had ended already.
    bool end();

private:
    void move(Event event) noexcept;
    // Sends the Create, saying what becomes of its reply should the connection go first.
    void sendCreate();
    template <class C, class... Values> void sendStep(const Values&... values);

    const TunnelTarget& target_;
    State state_ = State::Creating;
    std::function<void()> replied_;
    std::optional<Quorvane::RPC::RemoteId> socket_;
    // The Create's reply until the loop takes it.
    Quorvane::RPC::Future<Quorvane::RPC::RemoteId> create_;
    Quorvane::RPC::Future<void> step_;
    std::optional<unsigned int> stepRequest_;  // the set-up request out after the Create, by message id
};

}  // namespace API
