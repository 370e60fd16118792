// Latency distribution analysers of endpoint agents. The agent makes and owns them
// (Ambrovant_RxLatencyDistributionAdd); an analyser owns its result objects, which scripts get
// without ownership.

%{
#include "latency/LatencyDistributionMobile.h"
#include "latency/LatencyDistributionResultHistory.h"
#include "latency/LatencyDistributionResultSnapshot.h"
%}

%zeph_std_int64(duration)

namespace API {

class LatencyDistributionResultHistory;
class LatencyDistributionResultSnapshot;

class LatencyDistributionMobile : public Latency {
public:
    %zeph_agent_udp_filter("measure")
    LatencyDistributionResultSnapshot* ResultGet();
    LatencyDistributionResultHistory* ResultHistoryGet();
    int BucketCountGet() const;
    int64_t BucketWidthGet() const;
    std::pair< int64, int64 > RangeGet() const;
    int64_t RangeMinimumGet() const;
    int64_t RangeMaximumGet() const;
    void RangeSet(int64_t minimum, int64_t maximum);
    void ResultClear();
    void FilterSet(const std::string& filter);
    std::string FilterGet() const;
};

}  // namespace API

%clear long long duration;
