// The IGMP counters of a member session, owned by its IGMP member session.

%{
#include "multicast/IGMPMemberSessionInfo.h"
%}

namespace API {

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
