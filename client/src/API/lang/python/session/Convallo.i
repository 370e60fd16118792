// The connection to a coordination server. Only the connection exists so far: scripts add,
// list and remove coordination servers through the root.

%{
#include "session/Convallo.h"
%}

namespace API {

%feature("docstring") Convallo "The connection to a coordination server."

class Convallo : public AbstractObject {
};

}  // namespace API
