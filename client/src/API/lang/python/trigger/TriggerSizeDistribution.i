// Frame size distribution triggers of a traffic port. The port makes and owns them
// (ZephrodynePort_RxTriggerSizeDistributionAdd); a trigger owns its snapshot, which scripts get
// without ownership.

%{
#include "trigger/TriggerSizeDistribution.h"
#include "trigger/TriggerSizeDistributionResultSnapshot.h"
%}

namespace API {

class TriggerSizeDistributionResultSnapshot;

class TriggerSizeDistribution : public Trigger {
public:
    %zeph_port_filter("trigger", "; the counts are not cleared")
    void ResultClear();
    TriggerSizeDistributionResultSnapshot* ResultGet();
};

}  // namespace API
