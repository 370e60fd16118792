// The run states of the HTTP multi-client and multi-server as module constants, and the text of
// a multi-client status (there is no parser).

%{
#include "httpmulti/HTTPMultiEnums.h"
%}

namespace API {

// Declared scoped for the binding, so that their constants carry the enumeration's name.
enum class HTTPMultiClientStatus : int { Configuration = 0, Scheduled = 1, Running = 2, Finished = 3, Stopped = 4 };
enum class HTTPMultiServerStatus : int { Stopped = 0, Started = 1 };

%feature("docstring") ConvertHTTPMultiClientStatusToString "The text of a multi-client status; ``RuntimeError`` for a number outside the ``HTTPMultiClientStatus_`` constants.\n\n:param status: an ``HTTPMultiClientStatus_`` constant\n:type status: int\n:rtype: str"
std::string ConvertHTTPMultiClientStatusToString(HTTPMultiClientStatus status);

}  // namespace API
