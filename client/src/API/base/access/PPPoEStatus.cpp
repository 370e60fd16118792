/*
 * Gives a PPPoE session status its text, for direct use and for streams.
 */
#include "access/PPPoEStatus.h"

#include "core/InvalidEnumException.h"

namespace API {

std::string ConvertPPPoEStatusToString(PPPoEStatus status) {
    switch (status) {
        case PPPoEStatus::Initial: return "Initial";
        case PPPoEStatus::Discovering: return "Discovering";
        case PPPoEStatus::Requesting: return "Requesting";
        case PPPoEStatus::SessionActive: return "SessionActive";
        case PPPoEStatus::Terminated: return "Terminated";
    }
    // Reached only by a number cast into the enumeration, such as 5; leaving out a default label
    // lets compilers warn about an unhandled state.
    throw InvalidEnumerator(status);
}

std::ostream& operator<<(std::ostream& out, PPPoEStatus status) { return out << ConvertPPPoEStatusToString(status); }

}  // namespace API
