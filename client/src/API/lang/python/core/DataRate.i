// Rates: an amount of data over a span of time. Sizes and durations cross the binding as
// values without a script class of their own.

%{
#include "core/DataRate.h"
%}

namespace API {
class DataSize;
class Duration;
}

// Scripts make rates themselves and release them; the lower-case getters are theirs too.
%rename("%s") API::DataRate::DataRate;
%feature("nodefaultdtor", "0") API::DataRate;
%rename("%s") API::DataRate::byterate;
%rename("%s") API::DataRate::bitrate;
%rename("%s") API::DataRate::toString;
%ignore API::operator<<(std::ostream&, const DataRate&);
%zeph_header("core/DataRate.h")
