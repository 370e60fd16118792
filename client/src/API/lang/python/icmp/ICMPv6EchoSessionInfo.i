// The counters of an ICMPv6 echo session as of its last refresh, owned by the session. Getters
// send nothing; AbstractObject_Refresh (or the root's ResultsRefresh) reads them again.

%{
#include "icmp/ICMPv6EchoSessionInfo.h"
%}

namespace API {

%feature("docstring") ICMPv6EchoSessionInfo "The counters of an ICMPv6 echo session as of its last refresh."
%feature("docstring") ICMPv6EchoSessionInfo::TxEchoRequestsGet "Echo requests sent.\n\n:rtype: int"
%feature("docstring") ICMPv6EchoSessionInfo::TxEchoRepliesGet "Echo replies sent.\n\n:rtype: int"
%feature("docstring") ICMPv6EchoSessionInfo::RxEchoRequestsGet "Echo requests received.\n\n:rtype: int"
%feature("docstring") ICMPv6EchoSessionInfo::RxEchoRepliesGet "Echo replies received.\n\n:rtype: int"
%feature("docstring") ICMPv6EchoSessionInfo::RefreshTimestampGet "The server's time of the last cumulative reading, in nanoseconds since the epoch; 0 before one.\n\n:rtype: int"

class ICMPv6EchoSessionInfo : public AbstractRefreshableResult {
public:
    int64_t TxEchoRequestsGet() const;
    int64_t TxEchoRepliesGet() const;
    int64_t RxEchoRequestsGet() const;
    int64_t RxEchoRepliesGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
