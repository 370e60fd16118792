// The counters of an ICMP echo session as of its last refresh, owned by the session. Getters
// send nothing; AbstractObject_Refresh (or the root's ResultsRefresh) reads them again.

%{
#include "icmp/ICMPEchoSessionInfo.h"
%}

namespace API {

class ICMPEchoSessionInfo : public AbstractRefreshableResult {
public:
    int64_t TxEchoRequestsGet() const;
    int64_t TxEchoRepliesGet() const;
    int64_t RxEchoRequestsGet() const;
    int64_t RxEchoRepliesGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
