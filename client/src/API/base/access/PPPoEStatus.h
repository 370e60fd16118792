#pragma once
// The state of a PPPoE session as the traffic server reports it.

#include <ostream>
#include <string>

namespace API {

enum class PPPoEStatus : int { Initial = 0, Discovering = 1, Requesting = 2, SessionActive = 3, Terminated = 4 };

// "Initial", "Discovering", "Requesting", "SessionActive" or "Terminated";
// InvalidEnumException<PPPoEStatus> for any other value.
std::string ConvertPPPoEStatusToString(PPPoEStatus status);
// Writes the same text, with the same error for other values.
std::ostream& operator<<(std::ostream& out, PPPoEStatus status);

}  // namespace API
