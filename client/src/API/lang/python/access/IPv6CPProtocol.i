// The IPv6 control protocol of PPP. Interface identifiers are texts; every getter asks the
// server.

%{
#include "access/IPv6CPProtocol.h"
%}

namespace API {

%feature("docstring") IPv6CPProtocol "The IPv6 control protocol of PPP."
%feature("docstring") IPv6CPProtocol::InterfaceIdentifierGet "The negotiated local interface identifier.\n\n:rtype: str"
%feature("docstring") IPv6CPProtocol::InterfaceIdentifierRemoteGet "The interface identifier of the remote end.\n\n:rtype: str"
%feature("docstring") IPv6CPProtocol::Open "Opens the protocol."
%feature("docstring") IPv6CPProtocol::Close "Closes the protocol."

class IPv6CPProtocol : public PPPNetworkControlProtocol {
public:
    std::string InterfaceIdentifierGet() const;
    std::string InterfaceIdentifierRemoteGet() const;
    void Open();
    void Close();
};

}  // namespace API
