/*
 * Hands a plain counter map to the shared sample base as a `Counters` value, on construction and
 * on each later update.
 */
#include "tcp/TCPResultData.h"

#include "tcp/TCPResultHistory.h"

namespace API {

TCPResultData::TCPResultData(TCPResultHistory& history, Counters counters)
    : SessionResultSample(history, "TCPResultData", std::move(counters)) {}

TCPResultData::~TCPResultData() = default;

void TCPResultData::update(std::map<CounterId, long long> counters) { TakeCounters(Counters(std::move(counters))); }

}  // namespace API
