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
    void ResultClear();
    LatencyBasicResultSnapshot* ResultGet();
    LatencyBasicResultHistory* ResultHistoryGet();
    std::string FilterGet() const;
    void FilterSet(const std::string& filter);
};

}  // namespace API
