// The base of PPP's authentication protocols. It has no functions of its own. Its deletion
// function refuses every object: PAP and CHAP objects belong to their PPP object.

%{
#include "access/PPPAuthProtocol.h"
%}

namespace API {

class PPPAuthProtocol : public AbstractObject {
public:
    virtual ~PPPAuthProtocol();
};

}  // namespace API
