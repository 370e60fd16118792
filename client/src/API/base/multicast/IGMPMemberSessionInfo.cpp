/*
 * Binds the shared MembershipCounters logic to one member session: the base gets the owner and the
 * object name, and the table pairs each attribute name with its counter id.
 */
#include "multicast/IGMPMemberSessionInfo.h"

#include "multicast/IGMPMemberSession.h"

namespace API {

// The owner is kept as a plain reference, so the session must outlive this object.
IGMPMemberSessionInfo::IGMPMemberSessionInfo(IGMPMemberSession& owner) : MembershipCounters(owner, "IGMPMemberSessionInfo"), owner_(owner) {}

IGMPMemberSessionInfo::~IGMPMemberSessionInfo() = default;

const std::vector<IGMPMemberSessionInfo::Counter>& IGMPMemberSessionInfo::Counters() {
    // Built on the first call and then shared by every instance.
    static const std::vector<Counter> counters{
        {"Rx", Id::Rx},
        {"RxQueries", Id::RxQueries},
        {"RxVersion1Reports", Id::RxVersion1Reports},
        {"RxVersion2Reports", Id::RxVersion2Reports},
        {"Tx", Id::Tx},
        {"TxVersion1Reports", Id::TxVersion1Reports},
        {"TxVersion2Reports", Id::TxVersion2Reports},
        {"TxVersion2Leaves", Id::TxVersion2Leaves},
        {"TxVersion3Reports", Id::TxVersion3Reports},
    };
    return counters;
}

IGMPMemberSession& IGMPMemberSessionInfo::GetIGMPMemberSession() const { return owner_; }

}  // namespace API
