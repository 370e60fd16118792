#pragma once
// A transmit stream of an endpoint agent: UDP frames that the agent sends from its device during
// its scenario. Made by the agent (TxStreamAdd), which owns it; every request goes over the
// connection of the agent's coordination server. The agent's prepare, start and stop run it: it
// has no start or stop of its own, no modifiers, no runtime status and no port.
//
// Settings are sent at once and kept once the server accepted them. The frame count, the gap,
// the initial wait and the type of service answer from what was kept (a new stream: 100 frames,
// 10 ms, no wait, 0) and never ask. The UDP source and destination ports and the destination
// address are asked while they are not known (a port of 0, an empty address) and then kept; an
// answer of 0 or "" leaves them unknown. Ports below 1 raise Quorvane::Communication::InvalidConfig
// before anything is sent; the address is sent unchecked.
//
// A refresh of the stream (or of an ancestor, or a description) replaces its snapshot with a new
// one, read at once.

#include <memory>
#include <string>

#include "coordination/AgentChildLists.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "stream/StreamCommon.h"

namespace API {

class Ambrovant;
class FrameMobile;

// The frame count, gap, initial wait, frames and results are StreamCommon's.
class StreamMobile : public StreamCommon<AgentStreamTraits>, public proxy::Proxiable<StreamMobile> {
public:
    static constexpr AgentChildKind AgentKind = AgentChildKind::Stream;

    // Object name "StreamMobile", below `agent`, on its connection (see StreamCommon).
    explicit StreamMobile(Ambrovant& agent);
    ~StreamMobile() override;

    // "Source Port", "Destination Address", "Destination Port" (asked while unknown) after the
    // common ones.
    void RegisterAttributes() override;
    // Releases the UDP settings, then the common children (see StreamCommon).
    void Finalize() override;
    // Replaces the snapshot with a new one.
    void RefreshImpl() override;

    int SourcePortGet() const;
    void SourcePortSet(int port);
    std::string DestinationAddressGet() const;
    void DestinationAddressSet(const std::string& address);
    int DestinationPortGet() const;
    void DestinationPortSet(int port);
    int TypeOfServiceGet() const;
    void TypeOfServiceSet(int value);

private:
    class Impl;
    PrivateState<StreamMobile, Impl> impl_;
};

}  // namespace API
