#pragma once
// The HTTP counters of one HTTP session sampled by the server at a fixed interval, merged into
// a cumulative and an interval list on the client (see results/SessionResults.h). Made by the
// session information on first request; it has no server object of its own. A sample without
// its time stamp (counter 120) goes into an empty list as it came, into one that holds samples
// with the time stamp 0.

#include "http/HTTPResultData.h"
#include "Quorvane/Communication/Commands/HTTPSessionInfo.h"
#include "results/SessionResults.h"

namespace API {

class HTTPSessionInfo;

namespace Detail {

struct HTTPHistoryTraits : HistoryTraits {
    static constexpr const char* LogName = "HTTP History";
    ZEPH_SAMPLING_COMMANDS(Quorvane::Communication::HTTP::SessionInfo, GetBufferLength, SetIntervalBufferLength);
    static constexpr Quorvane::Communication::HTTP::SessionInfo::CounterId TimestampId =
        Quorvane::Communication::HTTP::SessionInfo::CounterId::TimeSnapshotCreated;
    static constexpr UntimedSample Untimed = UntimedSample::ZeroAdded;
};

}  // namespace Detail

class HTTPResultHistory
    : public SessionResultHistory<HTTPResultHistory,
                                  Quorvane::Communication::HTTP::SessionInfo::GetCombinedSnapshotHistory,
                                  HTTPResultData, Detail::HTTPHistoryTraits, HTTPSessionInfo> {
public:
    // Object name "HTTPResultHistory", below `session` (an HTTPSessionInfo); sends nothing.
    template <class Info>
    explicit HTTPResultHistory(Info& session) : SessionResultHistory(session, "HTTPResultHistory") {}

    HTTPSessionInfo& GetHTTPSessionInfo() const { return owner_; }
};

}  // namespace API
