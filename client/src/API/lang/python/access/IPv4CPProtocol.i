// The IPv4 control protocol of PPP. Addresses are texts; every getter asks the server.

%{
#include "access/IPv4CPProtocol.h"
%}

namespace API {

class IPv4CPProtocol : public PPPNetworkControlProtocol {
public:
    std::string IpAddressGet() const;
    void IpAddressSet(const std::string& address);
    std::string IpAddressRemoteGet() const;
    void IpAddressPeerProvided();
    %zeph_ppp_open_close
};

}  // namespace API
