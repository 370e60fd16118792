// The MLD counters of an IPv6 layer, owned by its MLD protocol.

%{
#include "multicast/MLDProtocolInfo.h"
%}

namespace API {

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
