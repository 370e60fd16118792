// How a server describes itself. The texts of the common base serve traffic servers and
// coordination servers alike.

%{
#include "session/ServiceInfo.h"
#include "session/ZephrodyneServerServiceInfo.h"
%}

namespace API {

class ServiceInfo : public AbstractObject {
public:
    std::string TypeGet() const;
    std::string SeriesGet() const;
    std::string VersionGet() const;
    std::string MachineIDGet() const;
    std::string ServiceIDGet() const;
};

class ZephrodyneServerServiceInfo : public ServiceInfo {
public:
    std::vector<std::string> ManagementIPAddressGet() const;
    const std::string& ConnectionHostGet() const;
    const std::string& ConnectionIPAddressGet() const;
    int ConnectionPortNumberGet() const;
};

}  // namespace API
