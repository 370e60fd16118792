// The base of the triggers: they count the frames that match their filter.

%{
#include "trigger/Trigger.h"
%}

namespace API {

class Trigger : public Rx {
};

}  // namespace API
