// The MLD counters of an IPv6 layer, owned by its MLD protocol.

%{
#include "multicast/MLDProtocolInfo.h"
%}

namespace API {

%feature("docstring") MLDProtocolInfo "The MLD counters of an IPv6 layer; refresh it to read new values."
%feature("docstring") MLDProtocolInfo::RxGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDProtocolInfo::RxListenerQueriesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDProtocolInfo::RxListenerReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDProtocolInfo::RxVersion1ListenerQueriesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDProtocolInfo::RxVersion1ListenerReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDProtocolInfo::RxVersion1ListenerDonesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDProtocolInfo::RxVersion2ListenerQueriesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDProtocolInfo::RxVersion2ListenerReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDProtocolInfo::TxGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDProtocolInfo::TxListenerReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDProtocolInfo::TxVersion1ListenerReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDProtocolInfo::TxVersion1ListenerDonesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDProtocolInfo::TxVersion2ListenerReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") MLDProtocolInfo::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

class MLDProtocolInfo : public AbstractRefreshableResult {
public:
    int64_t RxGet() const;
    int64_t RxListenerQueriesGet() const;
    int64_t RxListenerReportsGet() const;
    int64_t RxVersion1ListenerQueriesGet() const;
    int64_t RxVersion1ListenerReportsGet() const;
    int64_t RxVersion1ListenerDonesGet() const;
    int64_t RxVersion2ListenerQueriesGet() const;
    int64_t RxVersion2ListenerReportsGet() const;
    int64_t TxGet() const;
    int64_t TxListenerReportsGet() const;
    int64_t TxVersion1ListenerReportsGet() const;
    int64_t TxVersion1ListenerDonesGet() const;
    int64_t TxVersion2ListenerReportsGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
