// Basic triggers of endpoint agents. The agent makes and owns them (Ambrovant_RxTriggerBasicAdd);
// a trigger owns its result objects, which scripts get without ownership.

%{
#include "trigger/TriggerBasicMobile.h"
#include "trigger/TriggerBasicResultHistory.h"
#include "trigger/TriggerBasicResultSnapshot.h"
%}

%zeph_std_int64(duration)

namespace API {

class TriggerBasicResultHistory;
class TriggerBasicResultSnapshot;

class TriggerBasicMobile : public Trigger {
public:
    %zeph_agent_udp_filter("count")
    std::string FilterGet() const;
    %zeph_analyser_results("trigger", TriggerBasicResultSnapshot, TriggerBasicResultHistory, ZEPH_DOC_CLEARS_RESULTS_THEN_SERVER)
};

}  // namespace API

%clear long long duration;
