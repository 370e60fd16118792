// The base of every result object. Its destructor function only refuses: results belong to the
// object tree like every API object (see the self check in zephrodyne_typemaps.i).

%{
#include "results/AbstractRefreshableResult.h"
%}

%rename("%s") API::AbstractRefreshableResult::~AbstractRefreshableResult;
%zeph_header("results/AbstractRefreshableResult.h")
