// The counters of an ICMP echo session as of its last refresh, owned by the session. Getters
// send nothing; AbstractObject_Refresh (or the root's ResultsRefresh) reads them again.

%{
#include "icmp/ICMPEchoSessionInfo.h"
%}

namespace API {

%feature("docstring") ICMPEchoSessionInfo "The counters of an ICMP echo session as of its last refresh."
%feature("docstring") ICMPEchoSessionInfo::TxEchoRequestsGet "Echo requests sent.\n\n:rtype: int"
%feature("docstring") ICMPEchoSessionInfo::TxEchoRepliesGet "Echo replies sent.\n\n:rtype: int"
%feature("docstring") ICMPEchoSessionInfo::RxEchoRequestsGet "Echo requests received.\n\n:rtype: int"
%feature("docstring") ICMPEchoSessionInfo::RxEchoRepliesGet "Echo replies received.\n\n:rtype: int"
%feature("docstring") ICMPEchoSessionInfo::RefreshTimestampGet "The server's time of the last cumulative reading, in nanoseconds since the epoch; 0 before one.\n\n:rtype: int"

class ICMPEchoSessionInfo : public AbstractRefreshableResult {
public:
    int64_t TxEchoRequestsGet() const;
    int64_t TxEchoRepliesGet() const;
    int64_t RxEchoRequestsGet() const;
    int64_t RxEchoRepliesGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
