/*
 * Binds the shared MembershipCounters logic to the whole protocol: the base gets the owner and the
 * object name, and the table pairs each attribute name with its counter id.
 */
#include "multicast/IGMPProtocolInfo.h"

#include "multicast/IGMPProtocol.h"

namespace API {

// The owner is kept as a plain reference, so the protocol must outlive this object.
IGMPProtocolInfo::IGMPProtocolInfo(IGMPProtocol& owner) : MembershipCounters(owner, "IGMPProtocolInfo"), owner_(owner) {}

IGMPProtocolInfo::~IGMPProtocolInfo() = default;

const std::vector<IGMPProtocolInfo::Counter>& IGMPProtocolInfo::Counters() {
    // Built on the first call and then shared by every instance. Id is this class's own, so
    // entries can't be exchanged with the member session's table, even where the names match.
    static const std::vector<Counter> counters{
        {"Rx", Id::Rx},
        {"RxQueries", Id::RxQueries},
        {"RxReports", Id::RxReports},
        {"RxVersion1Queries", Id::RxVersion1Queries},
        {"RxVersion1Reports", Id::RxVersion1Reports},
        {"RxVersion2Queries", Id::RxVersion2Queries},
        {"RxVersion2Reports", Id::RxVersion2Reports},
        {"RxVersion2Leaves", Id::RxVersion2Leaves},
        {"RxVersion3Queries", Id::RxVersion3Queries},
        {"RxVersion3Reports", Id::RxVersion3Reports},
        {"Tx", Id::Tx},
        {"TxReports", Id::TxReports},
        {"TxVersion1Reports", Id::TxVersion1Reports},
        {"TxVersion2Reports", Id::TxVersion2Reports},
        {"TxVersion2Leaves", Id::TxVersion2Leaves},
        {"TxVersion3Reports", Id::TxVersion3Reports},
    };
    return counters;
}

IGMPProtocol& IGMPProtocolInfo::GetIGMPProtocol() const { return owner_; }

}  // namespace API
