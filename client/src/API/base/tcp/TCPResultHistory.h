#pragma once
// The TCP counters of one TCP session sampled by the server at a fixed interval, merged into
// a cumulative and an interval list on the client (see results/SessionResults.h). Made by the
// session information on first request; it has no server object of its own. A sample without
// its time stamp (counter 100) goes into an empty list as it came; into a list that holds
// samples it refuses the reply with std::out_of_range "map::at:  key not found".

#include "Quorvane/Communication/Commands/TCPSessionInfo.h"
#include "results/SessionResults.h"
#include "tcp/TCPResultData.h"

namespace API {

class TCPSessionInfo;

namespace Detail {

struct TCPHistoryTraits : HistoryTraits {
    static constexpr const char* LogName = "TCP History";
    ZEPH_SAMPLING_COMMANDS(Quorvane::Communication::TCP::SessionInfo, GetBufferLength, SetIntervalBufferLength);
    static constexpr Quorvane::Communication::TCP::SessionInfo::CounterId TimestampId =
        Quorvane::Communication::TCP::SessionInfo::CounterId::TimeSnapshotCreated;
    static constexpr UntimedSample Untimed = UntimedSample::OutOfRangeUnlessFirst;
};

}  // namespace Detail

class TCPResultHistory
    : public SessionResultHistory<TCPResultHistory,
                                  Quorvane::Communication::TCP::SessionInfo::GetCombinedSnapshotHistory, TCPResultData,
                                  Detail::TCPHistoryTraits, TCPSessionInfo> {
public:
    // Object name "TCPResultHistory", below `info` (a TCPSessionInfo); sends nothing.
    template <class Info> explicit TCPResultHistory(Info& info) : SessionResultHistory(info, "TCPResultHistory") {}

    TCPSessionInfo& GetTCPSessionInfo() const { return owner_; }
};

}  // namespace API
