// Traffic ports. Ports are created and destroyed through their server or interface; their
// configuration and traffic objects are wrapped with their own classes.

%{
#include "ZephrodynePort.h"
%}

namespace API {

%feature("docstring") ZephrodynePort "A traffic port on an interface of a traffic server."

class ZephrodynePort : public AbstractObject {
};

}  // namespace API
