// The description of a coordination server and of the connection to it; the texts of the common
// base (ServiceInfo_TypeGet, ...) serve it as well.

%{
#include "coordination/ConvalloServiceInfo.h"
%}

namespace API {

class ConvalloServiceInfo : public ServiceInfo {
public:
    std::vector<std::string> ManagementIPAddressGet() const;
    std::string ConnectionHostGet() const;
    std::string ConnectionIPAddressGet() const;
    int ConnectionPortNumberGet() const;
};

}  // namespace API
