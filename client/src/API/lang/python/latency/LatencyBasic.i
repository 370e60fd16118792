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

%feature("docstring") LatencyBasic "A basic latency analyser of a traffic port: the latency and jitter of the received frames that match its filter."
%feature("docstring") LatencyBasic::ResultClear "Clears the analyser's counters on the server, then its result objects."
%feature("docstring") LatencyBasic::ResultGet "The analyser's counters; made and refreshed on first use, then the same object.\n\n:rtype: LatencyBasicResultSnapshot"
%feature("docstring") LatencyBasic::ResultHistoryGet "The analyser's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: LatencyBasicResultHistory"
%feature("docstring") LatencyBasic::FilterGet "The filter last accepted by the server (empty for a new analyser).\n\n:rtype: str"
%feature("docstring") LatencyBasic::FilterSet "Sets the filter and restarts counting: the analyser's counters are cleared on the server and here.\n\n:param filter: a filter expression, empty for every frame\n:type filter: str"

class LatencyBasic : public Latency {
public:
    void ResultClear();
    LatencyBasicResultSnapshot* ResultGet();
    LatencyBasicResultHistory* ResultHistoryGet();
    std::string FilterGet() const;
    void FilterSet(const std::string& filter);
};

}  // namespace API
