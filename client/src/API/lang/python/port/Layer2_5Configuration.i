// The base of the objects between a port's layer 2 and layer 3. Scripts never handle the base
// itself: it is registered so that its derived classes pass wherever it or an API object is
// expected.

%{
#include "port/Layer2_5Configuration.h"
%}

namespace API {

class Layer25Configuration : public AbstractObject {
};

}  // namespace API
