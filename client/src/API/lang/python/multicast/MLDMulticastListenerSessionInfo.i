// The MLD counters of a listener session, owned by its MLD listener session.

%{
#include "multicast/MLDMulticastListenerSessionInfo.h"
%}

namespace API {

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
