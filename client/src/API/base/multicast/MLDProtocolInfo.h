#pragma once
// The protocol-wide MLD counters of one IPv6 layer (all its listener sessions together), made by
// MLDProtocol::ProtocolInfoGet. The version 1 done counter is 203, the report counter 202.
// See MembershipCounters.h for the refresh and the errors.

#include <vector>

#include "multicast/MembershipCounters.h"
#include "Quorvane/Communication/Commands/MLD.h"

namespace API {

class MLDProtocol;

struct MLDProtocolInfoCommands {
    using Create = Quorvane::Communication::MLD::ProtocolInfo::Create;
    using Snapshot = Quorvane::Communication::MLD::ProtocolInfo::GetCumulativeSnapshot;
    using Destroy = Quorvane::Communication::MLD::ProtocolInfo::Destroy;
};

class MLDProtocolInfo : public MembershipCounters<MLDProtocolInfo, MLDProtocolInfoCommands> {
public:
    // Object name "MLDProtocolInfo" below `owner`; makes the server object and takes a first reading.
    explicit MLDProtocolInfo(MLDProtocol& owner);
    ~MLDProtocolInfo() override;

    // The counters in the order of their attributes.
    static const std::vector<Counter>& Counters();

    long long RxGet() const { return read(Id::Rx); }
    long long RxListenerQueriesGet() const { return read(Id::RxListenerQueries); }
    long long RxListenerReportsGet() const { return read(Id::RxListenerReports); }
    long long RxVersion1ListenerQueriesGet() const { return read(Id::RxVersion1ListenerQueries); }
    long long RxVersion1ListenerReportsGet() const { return read(Id::RxVersion1ListenerReports); }
    long long RxVersion1ListenerDonesGet() const { return read(Id::RxVersion1ListenerDones); }
    long long RxVersion2ListenerQueriesGet() const { return read(Id::RxVersion2ListenerQueries); }
    long long RxVersion2ListenerReportsGet() const { return read(Id::RxVersion2ListenerReports); }
    long long TxGet() const { return read(Id::Tx); }
    long long TxListenerReportsGet() const { return read(Id::TxListenerReports); }
    long long TxVersion1ListenerDonesGet() const { return read(Id::TxVersion1ListenerDones); }
    long long TxVersion1ListenerReportsGet() const { return read(Id::TxVersion1ListenerReports); }
    long long TxVersion2ListenerReportsGet() const { return read(Id::TxVersion2ListenerReports); }

    MLDProtocol& GetMLDProtocol() const;

private:
    MLDProtocol& owner_;
};

}  // namespace API
