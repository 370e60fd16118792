#pragma once
// The IGMP counters of one member session, made by IGMPMemberSession::SessionInfoGet. Its ids
// are its own: the same number names another counter in IGMPProtocolInfo.
// See MembershipCounters.h for the refresh and the errors.

#include <vector>

#include "multicast/MembershipCounters.h"
#include "Quorvane/Communication/Commands/IGMP.h"

namespace API {

class IGMPMemberSession;

struct IGMPMemberSessionInfoCommands {
    using Create = Quorvane::Communication::IGMP::SessionInfo::CreateMemberInfo;
    using Snapshot = Quorvane::Communication::IGMP::SessionInfo::GetCumulativeSnapshot;
    using Destroy = Quorvane::Communication::IGMP::SessionInfo::Destroy;
};

class IGMPMemberSessionInfo : public MembershipCounters<IGMPMemberSessionInfo, IGMPMemberSessionInfoCommands> {
public:
    // Object name "IGMPMemberSessionInfo" below `owner`; makes the server object and takes a first reading.
    explicit IGMPMemberSessionInfo(IGMPMemberSession& owner);
    ~IGMPMemberSessionInfo() override;

    // The counters in the order of their attributes.
    static const std::vector<Counter>& Counters();

    long long RxGet() const { return read(Id::Rx); }
    long long RxQueriesGet() const { return read(Id::RxQueries); }
    long long RxVersion1ReportsGet() const { return read(Id::RxVersion1Reports); }
    long long RxVersion2ReportsGet() const { return read(Id::RxVersion2Reports); }
    long long TxGet() const { return read(Id::Tx); }
    long long TxVersion1ReportsGet() const { return read(Id::TxVersion1Reports); }
    long long TxVersion2ReportsGet() const { return read(Id::TxVersion2Reports); }
    long long TxVersion2LeavesGet() const { return read(Id::TxVersion2Leaves); }
    long long TxVersion3ReportsGet() const { return read(Id::TxVersion3Reports); }

    IGMPMemberSession& GetIGMPMemberSession() const;

private:
    IGMPMemberSession& owner_;
};

}  // namespace API
