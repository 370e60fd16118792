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
    %zeph_latency_distribution
    %zeph_port_filter("analyser", "; the counters go on")
    void FrameTagSet(FrameTagTx& tag);
};

}  // namespace API
