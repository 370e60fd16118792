// The state of a PPPoE session: its constants and their texts.

%{
#include "access/PPPoEStatus.h"
%}

namespace API {
enum class PPPoEStatus : int { Initial = 0, Discovering = 1, Requesting = 2, SessionActive = 3, Terminated = 4 };

std::string ConvertPPPoEStatusToString(PPPoEStatus status);
}
