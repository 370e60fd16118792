// The sampled aggregate counters of an HTTP multi-client or multi-server, owned by it; the
// samples are owned by the history and come back in new HTTPMultiDataList objects that the
// script owns.

%{
#include "httpmulti/HTTPMultiResultHistory.h"
%}

namespace API {

%feature("docstring") HTTPMultiResultHistory "The aggregate counters of an HTTP multi-client or multi-server sampled by the server: cumulative and interval samples, oldest first."
%feature("docstring") HTTPMultiResultHistory::Clear "Drops every sample; sends nothing."
%feature("docstring") HTTPMultiResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: HTTPMultiDataList"
%feature("docstring") HTTPMultiResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: HTTPMultiDataList"
%feature("docstring") HTTPMultiResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: HTTPMultiResultData"
%feature("docstring") HTTPMultiResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: HTTPMultiResultData"
%feature("docstring") HTTPMultiResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: HTTPMultiResultData"
%feature("docstring") HTTPMultiResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: HTTPMultiResultData"
%feature("docstring") HTTPMultiResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: HTTPMultiResultData"
%feature("docstring") HTTPMultiResultHistory::IntervalLatestGet "The newest interval sample; ``ConfigError`` when there is none.\n\n:rtype: HTTPMultiResultData"
%feature("docstring") HTTPMultiResultHistory::CumulativeLengthGet "The number of cumulative samples.\n\n:rtype: int"
%feature("docstring") HTTPMultiResultHistory::IntervalLengthGet "The number of interval samples.\n\n:rtype: int"
%feature("docstring") HTTPMultiResultHistory::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

class HTTPMultiResultHistory : public AbstractRefreshableResult {
public:
    std::vector<API::HTTPMultiResultData*> CumulativeGet() const;
    HTTPMultiResultData* CumulativeGetByIndex(std::size_t index) const;
    std::size_t CumulativeLengthGet() const;
    std::vector<API::HTTPMultiResultData*> IntervalGet() const;
    HTTPMultiResultData* IntervalGetByIndex(std::size_t index) const;
    std::size_t IntervalLengthGet() const;
    HTTPMultiResultData* CumulativeGetByTime(int64_t timestamp) const;
    HTTPMultiResultData* IntervalGetByTime(int64_t timestamp) const;
    HTTPMultiResultData* CumulativeLatestGet() const;
    HTTPMultiResultData* IntervalLatestGet() const;
    int64_t RefreshTimestampGet() const;
    void Clear();
};

}  // namespace API
