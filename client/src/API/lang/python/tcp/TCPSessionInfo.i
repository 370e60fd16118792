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
