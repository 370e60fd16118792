/*
 * Names the counters that one listener session publishes; creating the server object, refreshing
 * and reading are left to MembershipCounters.
 */
#include "multicast/MLDMulticastListenerSessionInfo.h"

#include "multicast/MLDMulticastListenerSession.h"

namespace API {

// The base constructor has already taken the first reading before owner_ is bound, so nothing it
// runs may use owner_.
MLDMulticastListenerSessionInfo::MLDMulticastListenerSessionInfo(MLDMulticastListenerSession& owner) : MembershipCounters(owner, "MLDMulticastListenerSessionInfo"), owner_(owner) {}

MLDMulticastListenerSessionInfo::~MLDMulticastListenerSessionInfo() = default;

const std::vector<MLDMulticastListenerSessionInfo::Counter>& MLDMulticastListenerSessionInfo::Counters() {
    // Built on the first call and shared by all objects; the row order is the registration order.
    static const std::vector<Counter> counters{
        {"Rx", Id::Rx},
        {"RxListenerQueries", Id::RxListenerQueries},
        {"RxVersion1ListenerReports", Id::RxVersion1ListenerReports},
        {"Tx", Id::Tx},
        {"TxVersion1ListenerDones", Id::TxVersion1ListenerDones},
        {"TxVersion1ListenerReports", Id::TxVersion1ListenerReports},
        {"TxVersion2ListenerReports", Id::TxVersion2ListenerReports},
    };
    return counters;
}

MLDMulticastListenerSession& MLDMulticastListenerSessionInfo::GetMLDMulticastListenerSession() const { return owner_; }

}  // namespace API
