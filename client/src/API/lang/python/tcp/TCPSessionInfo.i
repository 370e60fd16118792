// The TCP side of one HTTP session, owned by the session information; scripts get it from
// HTTPSessionInfo.TcpSessionInfoGet and never create or delete it.

%{
#include "tcp/TCPResultHistory.h"
#include "tcp/TCPResultSnapshot.h"
#include "tcp/TCPSessionInfo.h"
%}

namespace API {

class TCPResultHistory;
class TCPResultSnapshot;

%feature("docstring") TCPSessionInfo "The TCP connection of one HTTP session: its state, options and TCP counters."
%feature("docstring") TCPSessionInfo::ConnectionStateGet "The connection's state, asked from the server: one of the ``TCPConnectionState_`` constants.\n\n:rtype: int"
%feature("docstring") TCPSessionInfo::CongestionAvoidanceAlgorithmGet "The congestion-avoidance algorithm: one of the ``TCPCongestionAvoidanceAlgorithm_`` constants; asked once.\n\n:rtype: int"
%feature("docstring") TCPSessionInfo::PragueIsEnabled "Whether TCP Prague is in use; asked once.\n\n:rtype: bool"
%feature("docstring") TCPSessionInfo::MaximumSegmentSizeGet "The maximum segment size in bytes; asked once.\n\n:rtype: int"
%feature("docstring") TCPSessionInfo::ResultGet "The session's cumulative TCP counters; made on first use, then the same object.\n\n:rtype: TCPResultSnapshot"
%feature("docstring") TCPSessionInfo::ResultHistoryGet "The session's sampled TCP counters; made on first use, then the same object.\n\n:rtype: TCPResultHistory"

class TCPSessionInfo : public AbstractObject {
public:
    TCPConnectionState ConnectionStateGet() const;
    TCPCongestionAvoidanceAlgorithm CongestionAvoidanceAlgorithmGet() const;
    bool PragueIsEnabled() const;
    int32_t MaximumSegmentSizeGet() const;
    TCPResultSnapshot* ResultGet();
    TCPResultHistory* ResultHistoryGet();
};

}  // namespace API
