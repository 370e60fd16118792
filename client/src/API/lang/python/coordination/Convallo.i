// A coordination server below the root: its endpoint agents, their users, its clock and its
// description. Scripts add, list and remove coordination servers through the root; what the
// server hands out (agents, users, its description) stays owned by it.

%{
#include "coordination/Convallo.h"
#include "coordination/Ambrovant.h"
#include "coordination/ConvalloServiceInfo.h"
#include "coordination/UserMobile.h"
%}

namespace API {

class Ambrovant;
class ConvalloServiceInfo;
class UserMobile;

class Convallo : public AbstractObject {
public:
    int64_t DeviceListLengthGet() const;
    Ambrovant* DeviceGet(std::string device_identifier);
    std::vector<API::Ambrovant*> DeviceListGet();
    void DeviceDestroy(Ambrovant& endpoint);
    std::vector<std::string> DeviceIdentifiersGet() const;
    int64_t TimestampGet() const;
    ConvalloServiceInfo* ServiceInfoGet();
    std::vector<API::UserMobile*> UsersGet();
    void ResultsRefreshAll();
    int64_t DevicesStart(const std::vector<API::Ambrovant*>& endpoints);
    void DevicesPrepare(const std::vector<API::Ambrovant*>& endpoints);
    void DevicesPrepareAsync(const std::vector<API::Ambrovant*>& endpoints);
    int64_t DevicesStartAll();
};

}  // namespace API
