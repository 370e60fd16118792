#include "tcp/TCPTunnelSetUp.h"

#include <cassert>
#include <memory>
#include <utility>

#include "Quorvane/Communication/Commands/TCPSocket.h"
#include "Quorvane/RPC/Client.h"
#include "tcp/TCPTunnelServer.h"

namespace API {
namespace {

namespace Socket = Quorvane::Communication::TCP::Socket;
using Quorvane::RPC::Client;

}  // namespace

std::optional<TCPTunnelSetUp::State> TCPTunnelSetUp::Next(State from, Event event) noexcept {
    using S = State;
    switch (event) {
        case Event::Answer:
            switch (from) {
                case S::Creating: return S::SettingPort;
                case S::SettingPort: return S::SettingAddress;
                case S::SettingAddress: return S::Opening;
                case S::Opening: return S::Relaying;
                case S::Relaying:
                case S::Ended: break;
            }
            break;
        case Event::Fail:
            if (from != S::Relaying && from != S::Ended) return S::Ended;
            break;
        case Event::End:
            if (from != S::Ended) return S::Ended;
            break;
    }
    return std::nullopt;
}

void TCPTunnelSetUp::move(Event event) noexcept {
    const std::optional<State> next = Next(state_, event);
    assert(next && "impossible tunnel set-up transition");
    if (next) state_ = *next;
}

TCPTunnelSetUp::~TCPTunnelSetUp() {
    const Client& client = *target_.client;
    if (stepRequest_) client.forgetReply(*stepRequest_);
    create_ = {};  // a Create's reply that the loop has not taken is left to destroy its socket
    if (socket_) client.send_no_return<Socket::Destroy>(*socket_);
}

void TCPTunnelSetUp::start(std::function<void()> replied) {
    replied_ = std::move(replied);
    sendCreate();
}

// The Create's reply is the loop's while the connection lives (`replied` tells it); should the
// connection go first, it drops the reply unread, and the socket that the reply names (none when
// it was refused) is destroyed then, at once when the reply is in, else when it comes.
void TCPTunnelSetUp::sendCreate() {
    using Quorvane::RPC::Request;
    using Quorvane::RPC::WhenLate;
    const Client& client = *target_.client;
    create_ = client.callAsync(Request<Socket::Create>(target_.port)
                                   .mapped(client.exceptionMapper())
                                   .notify(replied_)
                                   .whenLate(WhenLate::handled(&Quorvane::RPC::DestroyLateObject<Socket::Create, Socket::Destroy>)));
}

template <class C, class... Values> void TCPTunnelSetUp::sendStep(const Values&... values) {
    const Client& client = *target_.client;
    step_ = client.do_send_async<C>(typename C::argument_type(*socket_, values...), client.exceptionMapper(), replied_,
                                    &stepRequest_);
}

bool TCPTunnelSetUp::advance() {
    try {
        switch (state_) {
            case State::Creating:
                socket_ = std::exchange(create_, {}).get();
                move(Event::Answer);
                sendStep<Socket::SetRemotePort>(target_.remotePort);
                return false;
            case State::SettingPort:
                step_.get();
                move(Event::Answer);
                sendStep<Socket::SetRemoteAddress>(target_.remoteAddress);
                return false;
            case State::SettingAddress:
                step_.get();
                move(Event::Answer);
                sendStep<Socket::Open>();
                return false;
            case State::Opening:
                step_.get();
                move(Event::Answer);
                stepRequest_.reset();
                return true;
            case State::Relaying:
            case State::Ended:
                break;
        }
    } catch (...) {
        stepRequest_.reset();
        throw;
    }
    move(Event::Answer);  // no set-up request is out: impossible
    return false;
}

bool TCPTunnelSetUp::end() {
    if (ended()) return false;
    move(Event::End);
    return true;
}

}  // namespace API
