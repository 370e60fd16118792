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
    void FilterSet(const std::string& filter);
    std::string FilterGet() const;
    void ResultClear();
    TriggerBasicResultSnapshot* ResultGet();
    TriggerBasicResultHistory* ResultHistoryGet();
};

}  // namespace API
