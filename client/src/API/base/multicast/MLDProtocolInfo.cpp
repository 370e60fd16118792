/*
 * Names the counters published for a whole MLD protocol object; MembershipCounters turns them into
 * attributes and keeps the reading they come from.
 */
#include "multicast/MLDProtocolInfo.h"

#include "multicast/MLDProtocol.h"

namespace API {

// owner goes to the base for the server object and the parent link, and is kept again here with
// its concrete type.
MLDProtocolInfo::MLDProtocolInfo(MLDProtocol& owner) : MembershipCounters(owner, "MLDProtocolInfo"), owner_(owner) {}

MLDProtocolInfo::~MLDProtocolInfo() = default;

const std::vector<MLDProtocolInfo::Counter>& MLDProtocolInfo::Counters() {
    // The row {"Tx", Id::Tx}, for example, becomes the attribute "Tx", whose text is looked up in
    // the last reading each time it is asked for. An id missing from that reading raises an error
    // instead of giving 0.
    static const std::vector<Counter> counters{
        {"Rx", Id::Rx},
        {"RxListenerQueries", Id::RxListenerQueries},
        {"RxListenerReports", Id::RxListenerReports},
        {"RxVersion1ListenerQueries", Id::RxVersion1ListenerQueries},
        {"RxVersion1ListenerReports", Id::RxVersion1ListenerReports},
        {"RxVersion1ListenerDones", Id::RxVersion1ListenerDones},
        {"RxVersion2ListenerQueries", Id::RxVersion2ListenerQueries},
        {"RxVersion2ListenerReports", Id::RxVersion2ListenerReports},
        {"Tx", Id::Tx},
        {"TxListenerReports", Id::TxListenerReports},
        {"TxVersion1ListenerDones", Id::TxVersion1ListenerDones},
        {"TxVersion1ListenerReports", Id::TxVersion1ListenerReports},
        {"TxVersion2ListenerReports", Id::TxVersion2ListenerReports},
    };
    return counters;
}

MLDProtocol& MLDProtocolInfo::GetMLDProtocol() const { return owner_; }

}  // namespace API
