// Latency distribution analysers of a traffic port. The port makes and owns them
// (ZephrodynePort_RxLatencyDistributionAdd); an analyser owns its result objects, which scripts
// get without ownership.

%{
#include "frame/FrameTagTx.h"
#include "latency/LatencyDistribution.h"
#include "latency/LatencyDistributionResultHistory.h"
#include "latency/LatencyDistributionResultSnapshot.h"
%}

namespace API {

class LatencyDistributionResultHistory;
class LatencyDistributionResultSnapshot;

class LatencyDistribution : public Latency {
public:
    LatencyDistributionResultSnapshot* ResultGet();
    LatencyDistributionResultHistory* ResultHistoryGet();
    int BucketCountGet() const;
    int64_t BucketWidthGet() const;
    int64_t RangeMinimumGet() const;
    int64_t RangeMaximumGet() const;
    void RangeSet(int64_t minimum, int64_t maximum);
    std::pair< int64, int64 > RangeGet() const;
    void ResultClear();
    void FilterSet(const std::string& filter);
    std::string FilterGet() const;
    void FrameTagSet(FrameTagTx& tag);
};

}  // namespace API
