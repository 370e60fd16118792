// The retransmission policy of the DHCP clients. Scripts see only its constants; the clients take
// and return it as an integer.

%{
#include "access/RetransmissionPolicy.h"
%}

namespace API {
enum class RetransmissionPolicy : int { Unknown = 0, RfcSuggested = 1, FixedTiming = 2 };
}
