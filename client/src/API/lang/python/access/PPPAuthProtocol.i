// The base of PPP's authentication protocols. It has no functions of its own. Its deletion
// function refuses every object: PAP and CHAP objects belong to their PPP object.

%{
#include "access/PPPAuthProtocol.h"
%}

// Scripts see the deletion function, which refuses.
%rename("%s") API::PPPAuthProtocol::~PPPAuthProtocol;
// Scripts ask PAP and CHAP objects for their PPP object (their files declare it), not the base.
// The rule is lifted after the header: derived classes inherit a base's rules, and theirs keep
// the function.
%ignore API::PPPAuthProtocol::GetPPPProtocol;
%zeph_header("access/PPPAuthProtocol.h")
%rename("%s") API::PPPAuthProtocol::GetPPPProtocol;
