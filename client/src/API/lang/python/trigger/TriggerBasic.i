// Basic triggers of a traffic port. The port makes and owns them (ZephrodynePort_RxTriggerBasicAdd);
// a trigger owns its result objects, which scripts get without ownership.

%{
#include "trigger/TriggerBasic.h"
#include "trigger/TriggerBasicResultHistory.h"
#include "trigger/TriggerBasicResultSnapshot.h"
%}

namespace API {

class TriggerBasicResultHistory;
class TriggerBasicResultSnapshot;

%feature("docstring") TriggerBasic "A basic trigger of a traffic port: counts the received frames that match its filter."
%feature("docstring") TriggerBasic::FilterSet "Sets the filter and restarts counting: the trigger's results are cleared here and on the server.\n\n:param filter: a filter expression, empty for every frame\n:type filter: str"
%feature("docstring") TriggerBasic::FilterGet "The filter last accepted by the server (empty for a new trigger).\n\n:rtype: str"
%feature("docstring") TriggerBasic::ResultClear "Clears the trigger's result objects, then its counters on the server."
%feature("docstring") TriggerBasic::ResultGet "The trigger's counters; made and refreshed on first use, then the same object.\n\n:rtype: TriggerBasicResultSnapshot"
%feature("docstring") TriggerBasic::ResultHistoryGet "The trigger's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: TriggerBasicResultHistory"

class TriggerBasic : public Trigger {
public:
    void FilterSet(const std::string& filter);
    std::string FilterGet() const;
    void ResultClear();
    TriggerBasicResultSnapshot* ResultGet();
    TriggerBasicResultHistory* ResultHistoryGet();
};

}  // namespace API
