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

class TriggerBasic : public Trigger {
public:
    %zeph_port_filter("trigger", " and restarts counting: the trigger's results are cleared here and on the server")
    %zeph_analyser_results("trigger", TriggerBasicResultSnapshot, TriggerBasicResultHistory, ZEPH_DOC_CLEARS_RESULTS_THEN_SERVER)
};

}  // namespace API
