// The run states of the HTTP multi-client and multi-server as module constants, and the text of
// a multi-client status (there is no parser).

%{
#include "httpmulti/HTTPMultiEnums.h"
%}

namespace API {

// Declared scoped for the binding, so that their constants carry the enumeration's name.
enum class HTTPMultiClientStatus : int { Configuration = 0, Scheduled = 1, Running = 2, Finished = 3, Stopped = 4 };
enum class HTTPMultiServerStatus : int { Stopped = 0, Started = 1 };

std::string ConvertHTTPMultiClientStatusToString(HTTPMultiClientStatus status);

}  // namespace API
