// Frame size distribution triggers of a traffic port. The port makes and owns them
// (ZephrodynePort_RxTriggerSizeDistributionAdd); a trigger owns its snapshot, which scripts get
// without ownership.

%{
#include "trigger/TriggerSizeDistribution.h"
#include "trigger/TriggerSizeDistributionResultSnapshot.h"
%}

namespace API {

class TriggerSizeDistributionResultSnapshot;

%feature("docstring") TriggerSizeDistribution "A frame size distribution trigger of a traffic port: counts the received frames that match its filter per frame size."
%feature("docstring") TriggerSizeDistribution::FilterSet "Sets the filter; the counts are not cleared.\n\n:param filter: a filter expression, empty for every frame\n:type filter: str"
%feature("docstring") TriggerSizeDistribution::FilterGet "The filter last accepted by the server (empty for a new trigger).\n\n:rtype: str"
%feature("docstring") TriggerSizeDistribution::ResultClear "Clears the trigger's counters on the server, then its snapshot."
%feature("docstring") TriggerSizeDistribution::ResultGet "The trigger's counters; made and refreshed on first use, then the same object.\n\n:rtype: TriggerSizeDistributionResultSnapshot"

class TriggerSizeDistribution : public Trigger {
public:
    void FilterSet(const std::string& filter);
    std::string FilterGet() const;
    void ResultClear();
    TriggerSizeDistributionResultSnapshot* ResultGet();
};

}  // namespace API
