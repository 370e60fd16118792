// Basic latency analysers of a traffic port. The port makes and owns them
// (ZephrodynePort_RxLatencyBasicAdd); an analyser owns its result objects, which scripts get
// without ownership.

%{
#include "latency/LatencyBasic.h"
#include "latency/LatencyBasicResultHistory.h"
#include "latency/LatencyBasicResultSnapshot.h"
%}

namespace API {

class LatencyBasicResultHistory;
class LatencyBasicResultSnapshot;

class LatencyBasic : public Latency {
public:
    %zeph_analyser_results("analyser", LatencyBasicResultSnapshot, LatencyBasicResultHistory, ZEPH_DOC_CLEARS_SERVER_THEN_RESULTS)
    %zeph_port_filter("analyser", ZEPH_DOC_RESTARTS_COUNTING)
};

}  // namespace API
