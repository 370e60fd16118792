// The state of a PPPoE session: its constants and their texts.

%{
#include "access/PPPoEStatus.h"
%}

namespace API {
enum class PPPoEStatus : int { Initial = 0, Discovering = 1, Requesting = 2, SessionActive = 3, Terminated = 4 };

%feature("docstring") ConvertPPPoEStatusToString "The text of a PPPoE status.\n\n:param status: one of the ``PPPoEStatus_`` constants\n:type status: int\n:rtype: str"
std::string ConvertPPPoEStatusToString(PPPoEStatus status);
}
