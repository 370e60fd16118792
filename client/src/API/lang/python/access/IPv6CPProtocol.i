// The IPv6 control protocol of PPP. Interface identifiers are texts; every getter asks the
// server.

%{
#include "access/IPv6CPProtocol.h"
%}

namespace API {

class IPv6CPProtocol : public PPPNetworkControlProtocol {
public:
    std::string InterfaceIdentifierGet() const;
    std::string InterfaceIdentifierRemoteGet() const;
    %zeph_ppp_open_close
};

}  // namespace API
