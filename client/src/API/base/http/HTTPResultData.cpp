#include "http/HTTPResultData.h"

#include "http/HTTPResultHistory.h"

namespace API {

HTTPResultData::HTTPResultData(HTTPResultHistory& history, Counters counters, bool cumulative)
    : SessionResultSample(history, "HTTPResultData", history.GetHTTPSessionInfo(), cumulative, std::move(counters)) {}

HTTPResultData::~HTTPResultData() = default;

long long HTTPResultData::TimeSnapshotRequested() const { return at(CounterId::TimeSnapshotRequested); }

}  // namespace API
