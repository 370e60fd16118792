#pragma once
// The TCP side of one HTTP session: the state of the connection that carries the session, its
// congestion-avoidance algorithm, maximum segment size and TCP Prague switch, and its TCP
// counters as a snapshot and a history. Made by the HTTP session information on first request
// and owned by it; the server-side object is created with the HTTP session's remote id and has
// no removal command (the server drops it with the HTTP session).
//
// The connection state is asked on every call; the algorithm, the segment size and the Prague
// switch are asked once and then kept for the object's life (a failed read keeps nothing).

#include <memory>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "core/RemoteObject.h"
#include "tcp/TCPEnums.h"

namespace API {

class TCPResultHistory;
class TCPResultSnapshot;

class TCPSessionInfo : public AbstractObject,
                       public RemoteObject<TCPSessionInfo, NoDestroy>,
                       public proxy::Proxiable<TCPSessionInfo> {
public:
    // Object name "TCPSessionInfo" below `parent`, the HTTP session whose connection and remote id
    // are `session`. Sends "TCP.SessionInfo.Create"; its error leaves the constructor.
    TCPSessionInfo(AbstractObject& parent, const Quorvane::RPC::AbstractClientObject& session);
    ~TCPSessionInfo() override;

    // "ConnectionState", "CongestionAvoidanceAlgorithm", "MaximumSegmentSize", "PragueEnabled".
    void RegisterAttributes() override;
    // Makes the snapshot (which asks the server once).
    void Initialize() override;
    // Releases the history, then the snapshot. Sends nothing.
    void Finalize() override;

    // Asks the server every time. A number outside 1 to 11 is no error: it is logged at ERROR
    // ("Invalid connection state: N") and read as CLOSED.
    TCPConnectionState ConnectionStateGet() const;
    // A text that names no algorithm raises PrivateExceptions::InvalidCongestionAvoider.
    TCPCongestionAvoidanceAlgorithm CongestionAvoidanceAlgorithmGet() const;
    int MaximumSegmentSizeGet() const;
    bool PragueIsEnabled() const;

    // Made on first use (the history refreshes once then), then the same object.
    TCPResultSnapshot* ResultGet();
    TCPResultHistory* ResultHistoryGet();

private:
    class Impl;
    PrivateState<TCPSessionInfo, Impl> impl_;
};

}  // namespace API
