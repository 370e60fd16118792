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
    %zeph_latency_distribution
    void FilterSet(const std::string& filter);
    std::string FilterGet() const;
};

}  // namespace API

%clear long long duration;
