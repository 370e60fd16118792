#include "tcp/TCPResultData.h"

#include "tcp/TCPResultHistory.h"

namespace API {

TCPResultData::TCPResultData(TCPResultHistory& history, Counters counters)
    : SessionResultSample(history, "TCPResultData", std::move(counters)) {}

TCPResultData::~TCPResultData() = default;

}  // namespace API
