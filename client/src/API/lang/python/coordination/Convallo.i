// A coordination server below the root: its endpoint agents, their users, its clock and its
// description. Scripts add, list and remove coordination servers through the root; what the
// server hands out (agents, users, its description) stays owned by it.

%{
#include "coordination/Convallo.h"
#include "coordination/Ambrovant.h"
#include "coordination/ConvalloServiceInfo.h"
#include "coordination/UserMobile.h"
%}

%zeph_header("coordination/Convallo.h")
