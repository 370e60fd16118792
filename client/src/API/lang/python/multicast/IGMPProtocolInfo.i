// The IGMP counters of an IPv4 layer, owned by its IGMP protocol.

%{
#include "multicast/IGMPProtocolInfo.h"
%}

namespace API {

%feature("docstring") IGMPProtocolInfo "The IGMP counters of an IPv4 layer; refresh it to read new values."
%feature("docstring") IGMPProtocolInfo::RxGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::RxQueriesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::RxReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::RxVersion1QueriesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::RxVersion1ReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::RxVersion2QueriesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::RxVersion2ReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::RxVersion2LeavesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::RxVersion3QueriesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::RxVersion3ReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::TxGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::TxReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::TxVersion1ReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::TxVersion2ReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::TxVersion2LeavesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::TxVersion3ReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPProtocolInfo::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

class IGMPProtocolInfo : public AbstractRefreshableResult {
public:
    int64_t RxGet() const;
    int64_t RxQueriesGet() const;
    int64_t RxReportsGet() const;
    int64_t RxVersion1QueriesGet() const;
    int64_t RxVersion1ReportsGet() const;
    int64_t RxVersion2QueriesGet() const;
    int64_t RxVersion2ReportsGet() const;
    int64_t RxVersion2LeavesGet() const;
    int64_t RxVersion3QueriesGet() const;
    int64_t RxVersion3ReportsGet() const;
    int64_t TxGet() const;
    int64_t TxReportsGet() const;
    int64_t TxVersion1ReportsGet() const;
    int64_t TxVersion2ReportsGet() const;
    int64_t TxVersion2LeavesGet() const;
    int64_t TxVersion3ReportsGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
