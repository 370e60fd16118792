#pragma once
// The one rule of the RTP and RTCP endpoints' settings: a setter sends [endpoint's id, value]
// with its command and waits; only once the server took the value is it kept (a
// CachedSetting under GetterRule::Cache), and the getter answers from what was kept without
// asking the server. Values that are only sent (secrets, pads, payload blocks, sequence numbers)
// go through SendOnly and are kept nowhere.
//
//     void RTPProtocol::LocalSSRCSet(unsigned int ssrc) { SendAndKeep<Commands::SetLocalSSRC>(*this, impl_->localSSRC, ssrc); }

#include "core/CachedSetting.h"

namespace API {
namespace Detail {

template <class T> using KeptSetting = CachedSetting<T, GetterRule::Cache>;

template <class Command, class Endpoint, class T, class Value>
void SendAndKeep(const Endpoint& endpoint, KeptSetting<T>& setting, const Value& value) {
    const T kept(value);
    setting.set(kept, [&] { endpoint.template send<Command>(kept); });
}

template <class Command, class Endpoint, class Value> void SendOnly(const Endpoint& endpoint, const Value& value) {
    endpoint.template send<Command>(value);
}

}  // namespace Detail
}  // namespace API
