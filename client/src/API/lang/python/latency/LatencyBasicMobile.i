// Basic latency analysers of endpoint agents. The agent makes and owns them
// (Ambrovant_RxLatencyBasicAdd); an analyser owns its result objects, which scripts get without
// ownership.

%{
#include "latency/LatencyBasicMobile.h"
#include "latency/LatencyBasicResultHistory.h"
#include "latency/LatencyBasicResultSnapshot.h"
%}

%zeph_std_int64(duration)

namespace API {

class LatencyBasicResultHistory;
class LatencyBasicResultSnapshot;

class LatencyBasicMobile : public Latency {
public:
    %zeph_agent_udp_filter("measure")
    %zeph_analyser_results("analyser", LatencyBasicResultSnapshot, LatencyBasicResultHistory, ZEPH_DOC_CLEARS_SERVER_THEN_RESULTS)
    std::string FilterGet() const;
    void FilterSet(const std::string& filter);
};

}  // namespace API

%clear long long duration;
