/*
 * Builds one history sample on the shared sample base: the constructor moves the first counters
 * in, update hands later ones to TakeCounters, and one getter reads a counter.
 */
#include "http/HTTPResultData.h"

#include "http/HTTPResultHistory.h"

namespace API {

HTTPResultData::HTTPResultData(HTTPResultHistory& history, Counters counters, bool cumulative)
    : SessionResultSample(history, "HTTPResultData", history.GetHTTPSessionInfo(), cumulative, std::move(counters)) {}

HTTPResultData::~HTTPResultData() = default;

void HTTPResultData::update(Counters counters) { TakeCounters(counters); }

long long HTTPResultData::TimeSnapshotRequested() const { return at(CounterId::TimeSnapshotRequested); }

}  // namespace API
