// The IPv4 control protocol of PPP. Addresses are texts; every getter asks the server.

%{
#include "access/IPv4CPProtocol.h"
%}

namespace API {

%feature("docstring") IPv4CPProtocol "The IPv4 control protocol of PPP."
%feature("docstring") IPv4CPProtocol::IpAddressGet "The negotiated local address.\n\n:rtype: str"
%feature("docstring") IPv4CPProtocol::IpAddressSet "Sets the local address to propose.\n\n:type address: str"
%feature("docstring") IPv4CPProtocol::IpAddressRemoteGet "The address of the remote end.\n\n:rtype: str"
%feature("docstring") IPv4CPProtocol::IpAddressPeerProvided "Asks the peer to provide the local address."
%feature("docstring") IPv4CPProtocol::Open "Opens the protocol."
%feature("docstring") IPv4CPProtocol::Close "Closes the protocol."

class IPv4CPProtocol : public PPPNetworkControlProtocol {
public:
    std::string IpAddressGet() const;
    void IpAddressSet(const std::string& address);
    std::string IpAddressRemoteGet() const;
    void IpAddressPeerProvided();
    void Open();
    void Close();
};

}  // namespace API
