// The retransmission policy of the DHCP clients. Scripts see only its constants; the clients take
// and return it as an integer.

%{
#include "access/RetransmissionPolicy.h"
%}

// The texts are the descriptions'; scripts see only the constants.
%ignore API::ConvertRetransmissionPolicyToString;
%ignore API::ConvertRetransmissionPolicyFromString;
%zeph_header("access/RetransmissionPolicy.h")
