// How a server describes itself. The texts of the common base serve traffic servers and
// coordination servers alike.

%{
#include "session/ServiceInfo.h"
#include "session/ZephrodyneServerServiceInfo.h"
%}

namespace API {

%feature("docstring") ServiceInfo "The description of a server: its type, series, version and ids."
%feature("docstring") ServiceInfo::TypeGet "The kind of service.\n\n:rtype: str"
%feature("docstring") ServiceInfo::SeriesGet "The hardware series.\n\n:rtype: str"
%feature("docstring") ServiceInfo::VersionGet "The software version of the server.\n\n:rtype: str"
%feature("docstring") ServiceInfo::MachineIDGet "The id of the machine the server runs on.\n\n:rtype: str"
%feature("docstring") ServiceInfo::ServiceIDGet "The id of the service.\n\n:rtype: str"

class ServiceInfo : public AbstractObject {
public:
    std::string TypeGet() const;
    std::string SeriesGet() const;
    std::string VersionGet() const;
    std::string MachineIDGet() const;
    std::string ServiceIDGet() const;
};

%feature("docstring") ZephrodyneServerServiceInfo "The description of a traffic server and of the connection to it."
%feature("docstring") ZephrodyneServerServiceInfo::ManagementIPAddressGet "The server's management addresses.\n\n:rtype: StringList"
%feature("docstring") ZephrodyneServerServiceInfo::ConnectionHostGet "The host as given to ``Zephrodyne.ServerAdd``.\n\n:rtype: str"
%feature("docstring") ZephrodyneServerServiceInfo::ConnectionIPAddressGet "The host's IPv4 address, or the host text when it has none.\n\n:rtype: str"
%feature("docstring") ZephrodyneServerServiceInfo::ConnectionPortNumberGet "The TCP port of the connection.\n\n:rtype: int"

class ZephrodyneServerServiceInfo : public ServiceInfo {
public:
    std::vector<std::string> ManagementIPAddressGet() const;
    const std::string& ConnectionHostGet() const;
    const std::string& ConnectionIPAddressGet() const;
    int ConnectionPortNumberGet() const;
};

}  // namespace API
