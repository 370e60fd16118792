// The base of a port's layer-2 configuration. Scripts never handle the base itself: it is
// registered so that its derived classes pass wherever it or an API object is expected.

%{
#include "port/Layer2Configuration.h"
%}

namespace API {

class Layer2Configuration : public AbstractObject {
};

}  // namespace API
