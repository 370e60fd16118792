// The MLD counters of a listener session, owned by its MLD listener session.

%{
#include "multicast/MLDMulticastListenerSessionInfo.h"
%}

namespace API {

%feature("docstring") MLDMulticastListenerSessionInfo "The MLD counters of a listener session; refresh it to read new values."
%feature("docstring") MLDMulticastListenerSessionInfo::RxGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDMulticastListenerSessionInfo::RxListenerQueriesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDMulticastListenerSessionInfo::RxVersion1ListenerReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDMulticastListenerSessionInfo::TxGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDMulticastListenerSessionInfo::TxVersion1ListenerReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDMulticastListenerSessionInfo::TxVersion1ListenerDonesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDMulticastListenerSessionInfo::TxVersion2ListenerReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDMulticastListenerSessionInfo::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

class MLDMulticastListenerSessionInfo : public AbstractRefreshableResult {
public:
    int64_t RxGet() const;
    int64_t RxListenerQueriesGet() const;
    int64_t RxVersion1ListenerReportsGet() const;
    int64_t TxGet() const;
    int64_t TxVersion1ListenerReportsGet() const;
    int64_t TxVersion1ListenerDonesGet() const;
    int64_t TxVersion2ListenerReportsGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
