// The IGMP counters of an IPv4 layer, owned by its IGMP protocol.

%{
#include "multicast/IGMPProtocolInfo.h"
%}

namespace API {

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
