// The kind of a result sample.

%{
#include "results/ResultDataType.h"
%}

namespace API {
// Declared scoped for the binding, so that its constants carry the enumeration's name.
enum class ResultDataType : int { Cumulative = 0, Interval = 1 };
}
