#pragma once
// The MLD counters of one listener session, made by MLDMulticastListenerSession::SessionInfoGet.
// Its ids are its own: the version 1 done counter is 202, the report counter 201.
// See MembershipCounters.h for the refresh and the errors.

#include <vector>

#include "multicast/MembershipCounters.h"
#include "Quorvane/Communication/Commands/MLD.h"

namespace API {

class MLDMulticastListenerSession;

struct MLDMulticastListenerSessionInfoCommands {
    using Create = Quorvane::Communication::MLD::SessionInfo::CreateSessionInfo;
    using Snapshot = Quorvane::Communication::MLD::SessionInfo::GetCumulativeSnapshot;
    using Destroy = Quorvane::Communication::MLD::SessionInfo::Destroy;
};

class MLDMulticastListenerSessionInfo : public MembershipCounters<MLDMulticastListenerSessionInfo, MLDMulticastListenerSessionInfoCommands> {
public:
    // Object name "MLDMulticastListenerSessionInfo" below `owner`; makes the server object and takes a first reading.
    explicit MLDMulticastListenerSessionInfo(MLDMulticastListenerSession& owner);
    ~MLDMulticastListenerSessionInfo() override;

    // The counters in the order of their attributes.
    static const std::vector<Counter>& Counters();

    long long RxGet() const { return read(Id::Rx); }
    long long RxListenerQueriesGet() const { return read(Id::RxListenerQueries); }
    long long RxVersion1ListenerReportsGet() const { return read(Id::RxVersion1ListenerReports); }
    long long TxGet() const { return read(Id::Tx); }
    long long TxVersion1ListenerDonesGet() const { return read(Id::TxVersion1ListenerDones); }
    long long TxVersion1ListenerReportsGet() const { return read(Id::TxVersion1ListenerReports); }
    long long TxVersion2ListenerReportsGet() const { return read(Id::TxVersion2ListenerReports); }

    MLDMulticastListenerSession& GetMLDMulticastListenerSession() const;

private:
    MLDMulticastListenerSession& owner_;
};

}  // namespace API
