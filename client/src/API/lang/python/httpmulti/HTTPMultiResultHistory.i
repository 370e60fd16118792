// The sampled aggregate counters of an HTTP multi-client or multi-server, owned by it; the
// samples are owned by the history and come back in new HTTPMultiDataList objects that the
// script owns.

%{
#include "httpmulti/HTTPMultiResultHistory.h"
%}

namespace API {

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
