#pragma once
// The one rule of the RTP and RTCP endpoints' settings: a setter sends [endpoint's id, value]
// with its command and waits; only once the server took the value is it kept, and the getter
// answers from what was kept without asking the server. Values that are only sent (secrets, pads,
// payload blocks, sequence numbers) go through SendOnly and are kept nowhere.
//
//     void RTPProtocol::LocalPortSet(int port) { SendAndKeep<Commands::SetLocalPort>(*this, impl_->localPort, port); }

#include <utility>

namespace API {
namespace Detail {

template <class Command, class Endpoint, class Field, class Value>
void SendAndKeep(const Endpoint& endpoint, Field& field, Value&& value) {
    endpoint.template send<Command>(value);
    field = std::forward<Value>(value);
}

template <class Command, class Endpoint, class Value> void SendOnly(const Endpoint& endpoint, const Value& value) {
    endpoint.template send<Command>(value);
}

}  // namespace Detail
}  // namespace API
