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
    if (create_.valid()) leaveCreate_(std::move(create_));
    if (socket_) client.send_no_return<Socket::Destroy>(*socket_);
}

void TCPTunnelSetUp::start(std::function<void()> replied) {
    replied_ = std::move(replied);
    sendCreate();
}

// The one place that knows how a reply is left to the I/O thread (Detail::LeftReply).
void TCPTunnelSetUp::sendCreate() {
    const Client& client = *target_.client;
    auto left = std::make_shared<Quorvane::RPC::Detail::LeftReply>();
    create_ = client.do_send_async<Socket::Create>(Socket::Create::argument_type(target_.port), client.exceptionMapper(),
                                                   [left, replied = replied_] {
                                                       if (!left->came()) replied();
                                                   });
    // The socket that the reply names (none when it was refused) is destroyed now when the reply
    // is in, else when it comes.
    leaveCreate_ = [left, client = target_.client](Quorvane::RPC::Future<Quorvane::RPC::RemoteId> reply) {
        auto held = std::make_shared<Quorvane::RPC::Future<Quorvane::RPC::RemoteId>>(std::move(reply));
        left->leave([client, held] {
            Quorvane::RPC::RemoteId id;
            try {
                id = held->get();  // in already: returns at once
            } catch (...) {
                return;  // refused, lost or unreadable: no socket to destroy
            }
            if (!id.isEmpty()) client->send_no_return<Socket::Destroy>(id);
        });
    };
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
