#pragma once
// The protocol-wide IGMP counters of one IPv4 layer (all its member sessions together), made by
// IGMPProtocol::ProtocolInfoGet.
// See MembershipCounters.h for the refresh and the errors.

#include <vector>

#include "multicast/MembershipCounters.h"
#include "Quorvane/Communication/Commands/IGMP.h"

namespace API {

class IGMPProtocol;

struct IGMPProtocolInfoCommands {
    using Create = Quorvane::Communication::IGMP::ProtocolInfo::Create;
    using Snapshot = Quorvane::Communication::IGMP::ProtocolInfo::GetCumulativeSnapshot;
    using Destroy = Quorvane::Communication::IGMP::ProtocolInfo::Destroy;
};

class IGMPProtocolInfo : public MembershipCounters<IGMPProtocolInfo, IGMPProtocolInfoCommands> {
public:
    // Object name "IGMPProtocolInfo" below `owner`; makes the server object and takes a first reading.
    explicit IGMPProtocolInfo(IGMPProtocol& owner);
    ~IGMPProtocolInfo() override;

    // The counters in the order of their attributes.
    static const std::vector<Counter>& Counters();

    long long RxGet() const { return read(Id::Rx); }
    long long RxQueriesGet() const { return read(Id::RxQueries); }
    long long RxReportsGet() const { return read(Id::RxReports); }
    long long RxVersion1QueriesGet() const { return read(Id::RxVersion1Queries); }
    long long RxVersion1ReportsGet() const { return read(Id::RxVersion1Reports); }
    long long RxVersion2QueriesGet() const { return read(Id::RxVersion2Queries); }
    long long RxVersion2ReportsGet() const { return read(Id::RxVersion2Reports); }
    long long RxVersion2LeavesGet() const { return read(Id::RxVersion2Leaves); }
    long long RxVersion3QueriesGet() const { return read(Id::RxVersion3Queries); }
    long long RxVersion3ReportsGet() const { return read(Id::RxVersion3Reports); }
    long long TxGet() const { return read(Id::Tx); }
    long long TxReportsGet() const { return read(Id::TxReports); }
    long long TxVersion1ReportsGet() const { return read(Id::TxVersion1Reports); }
    long long TxVersion2ReportsGet() const { return read(Id::TxVersion2Reports); }
    long long TxVersion2LeavesGet() const { return read(Id::TxVersion2Leaves); }
    long long TxVersion3ReportsGet() const { return read(Id::TxVersion3Reports); }

    IGMPProtocol& GetIGMPProtocol() const;

private:
    IGMPProtocol& owner_;
};

}  // namespace API
