// The base of the triggers: they count the frames that match their filter.

%{
#include "trigger/Trigger.h"
%}

namespace API {

%feature("docstring") Trigger "A receive-side object that counts the frames matching its filter."

class Trigger : public Rx {
};

}  // namespace API
