#pragma once
// How the server-side DHCP clients time the retransmission of their messages: as the DHCP
// standard suggests, or with fixed timing. Both DHCP clients read and set it; the server computes
// the timing.

#include <string>

namespace API {

enum class RetransmissionPolicy : int { Unknown = 0, RfcSuggested = 1, FixedTiming = 2 };

// "Unknown", "RfcSuggested" or "FixedTiming"; InvalidEnumException<RetransmissionPolicy> for any
// other value.
std::string ConvertRetransmissionPolicyToString(RetransmissionPolicy policy);
// The policy whose text equals `text` regardless of case (no blanks trimmed, no numbers);
// PrivateExceptions::ParseEnumException "RetransmissionPolicy: <text as given>" for none.
RetransmissionPolicy ConvertRetransmissionPolicyFromString(const std::string& text);

namespace Detail {

// The wire values of both DHCP areas: 100, 110, 120 in the order of the enumeration.
// Reading never fails: a number outside the table is Unknown.
RetransmissionPolicy RetransmissionPolicyFromWire(int wire);
// Only RfcSuggested (110) and FixedTiming (120) can be set. Unknown raises
// PrivateExceptions::InvalidArgumentException "Unknown policy cannot be set", any other number
// the same with "Unknown policy!".
int RetransmissionPolicyToWire(RetransmissionPolicy policy);

// The same for a wire enumeration W of those numbers.
template <class W> RetransmissionPolicy RetransmissionPolicyFromWire(W wire) {
    return RetransmissionPolicyFromWire(static_cast<int>(wire));
}
template <class W> W RetransmissionPolicyToWireAs(RetransmissionPolicy policy) {
    return static_cast<W>(RetransmissionPolicyToWire(policy));
}

}  // namespace Detail
}  // namespace API
