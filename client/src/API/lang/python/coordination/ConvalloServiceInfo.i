// The description of a coordination server and of the connection to it; the texts of the common
// base (ServiceInfo_TypeGet, ...) serve it as well.

%{
#include "coordination/ConvalloServiceInfo.h"
%}

namespace API {

%feature("docstring") ConvalloServiceInfo "The description of a coordination server and of the connection to it."
%feature("docstring") ConvalloServiceInfo::ManagementIPAddressGet "The server's management addresses, asked on every call.\n\n:rtype: StringList"
%feature("docstring") ConvalloServiceInfo::ConnectionHostGet "The host as given to ``Zephrodyne.ConvalloAdd``.\n\n:rtype: str"
%feature("docstring") ConvalloServiceInfo::ConnectionIPAddressGet "The host's IPv4 address, or the host text when it has none.\n\n:rtype: str"
%feature("docstring") ConvalloServiceInfo::ConnectionPortNumberGet "The TCP port as given to ``Zephrodyne.ConvalloAdd``.\n\n:rtype: int"

class ConvalloServiceInfo : public ServiceInfo {
public:
    std::vector<std::string> ManagementIPAddressGet() const;
    std::string ConnectionHostGet() const;
    std::string ConnectionIPAddressGet() const;
    int ConnectionPortNumberGet() const;
};

}  // namespace API
