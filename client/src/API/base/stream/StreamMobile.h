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
#include <vector>

#include "coordination/AgentChildLists.h"
#include "core/AbstractObject.h"
#include "core/GroupSchedulableObject.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/ClientObject.h"
#include "stream/AbstractStream.h"

namespace API {

class Ambrovant;
class FrameMobile;

class StreamMobile : public AbstractStream,
                     public AbstractObject,
                     public GroupSchedulableObject,
                     public Quorvane::RPC::ClientObject<StreamMobile>,
                     public proxy::Proxiable<StreamMobile> {
public:
    static constexpr AgentChildKind AgentKind = AgentChildKind::Stream;

    // Object name "StreamMobile", below `agent`, on its connection: creates the server's stream
    // with the agent's id (an error of the command propagates; nothing is left behind).
    explicit StreamMobile(Ambrovant& agent);
    ~StreamMobile() override;

    // Registers "Source Port", "Destination Address", "Destination Port" (asked while unknown),
    // "NumberOfFrames", "InterPacketGap" and "InitialTimeToWait".
    void Initialize() override;
    // Releases the history, the snapshot, then the frames from the last to the first (each
    // sending its Destroy), then sends the stream's Destroy without waiting; errors are swallowed.
    void Finalize() override;
    // Replaces the snapshot with a new one.
    void RefreshImpl() override;

    long long NumberOfFramesGet() const override;
    void NumberOfFramesSet(long long count) override;
    long long InterFrameGapGet() const override;
    void InterFrameGapSet(long long gap) override;
    long long InitialTimeToWaitGet() const override;
    void InitialTimeToWaitSet(long long wait) override;

    int SourcePortGet() const;
    void SourcePortSet(int port);
    std::string DestinationAddressGet() const;
    void DestinationAddressSet(const std::string& address);
    int DestinationPortGet() const;
    void DestinationPortSet(int port);
    int TypeOfServiceGet() const;
    void TypeOfServiceSet(int value);

    // Resets the server's counters, then clears the snapshot and the history made so far.
    void ResultClear() override;
    StreamResultSnapshot* ResultGet() override;
    StreamResultHistory* ResultHistoryGet() override;

    // A new frame at the end of the list (its constructor creates it on the server).
    FrameMobile* FrameAdd();
    // The frames in the order they were added; sends nothing.
    std::vector<FrameMobile*> FrameGet() const;
    // Finalizes and deletes `frame` (which sends its Destroy); a frame the stream does not hold
    // is ignored.
    void FrameDestroy(FrameMobile& frame);

private:
    class Impl;
    Impl& impl() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
