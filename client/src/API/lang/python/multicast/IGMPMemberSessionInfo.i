// The IGMP counters of a member session, owned by its IGMP member session.

%{
#include "multicast/IGMPMemberSessionInfo.h"
%}

namespace API {

%feature("docstring") IGMPMemberSessionInfo "The IGMP counters of a member session; refresh it to read new values."
%feature("docstring") IGMPMemberSessionInfo::RxGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPMemberSessionInfo::RxQueriesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPMemberSessionInfo::RxVersion1ReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPMemberSessionInfo::RxVersion2ReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPMemberSessionInfo::TxGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPMemberSessionInfo::TxVersion1ReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPMemberSessionInfo::TxVersion2ReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPMemberSessionInfo::TxVersion2LeavesGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPMemberSessionInfo::TxVersion3ReportsGet "The counter of the last refresh.\n\n:rtype: int"
%feature("docstring") IGMPMemberSessionInfo::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

class IGMPMemberSessionInfo : public AbstractRefreshableResult {
public:
    int64_t RxGet() const;
    int64_t RxQueriesGet() const;
    int64_t RxVersion1ReportsGet() const;
    int64_t RxVersion2ReportsGet() const;
    int64_t TxGet() const;
    int64_t TxVersion1ReportsGet() const;
    int64_t TxVersion2ReportsGet() const;
    int64_t TxVersion2LeavesGet() const;
    int64_t TxVersion3ReportsGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
