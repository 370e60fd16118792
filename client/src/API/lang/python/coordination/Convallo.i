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

%feature("docstring") Convallo "A connected coordination server, at which endpoint agents register."
%feature("docstring") Convallo::DeviceListLengthGet "The number of endpoint agents that the server reports.\n\n:rtype: int"
%feature("docstring") Convallo::DeviceGet "The endpoint agent of that device id; made (and created on the server) on first request.\n\n:param device_identifier: the agent's device id\n:type device_identifier: str\n:rtype: Ambrovant"
%feature("docstring") Convallo::DeviceListGet "Every endpoint agent known here, ordered by device id, after taking in the agents that the server lists for this user.\n\n:rtype: AmbrovantList"
%feature("docstring") Convallo::DeviceDestroy "Releases the endpoint agent (its object on the server is destroyed); an agent of another coordination server is ignored.\n\n:param endpoint: the agent\n:type endpoint: Ambrovant"
%feature("docstring") Convallo::DeviceIdentifiersGet "The device ids of the endpoint agents registered at the server.\n\n:rtype: StringList"
%feature("docstring") Convallo::TimestampGet "The server's clock in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") Convallo::ServiceInfoGet "The server's description.\n\n:rtype: ConvalloServiceInfo"
%feature("docstring") Convallo::UsersGet "Asks the server who uses its endpoint agents; the users of the previous call are released.\n\n:rtype: UserMobileList"
%feature("docstring") Convallo::ResultsRefreshAll "Refreshes every result below the server."
%feature("docstring") Convallo::DevicesStart "Starts the endpoint agents of this server at one moment; ``ConfigError`` for an agent of another server.\n\n:param endpoints: the agents\n:type endpoints: AmbrovantList\n:return: the moment of the start on the server's clock, in nanoseconds since the epoch\n:rtype: int"
%feature("docstring") Convallo::DevicesPrepare "Prepares the endpoint agents one after the other; the first failure ends it.\n\n:param endpoints: the agents\n:type endpoints: AmbrovantList"
%feature("docstring") Convallo::DevicesPrepareAsync "Asks every endpoint agent to prepare, without waiting.\n\n:param endpoints: the agents\n:type endpoints: AmbrovantList"
%feature("docstring") Convallo::DevicesStartAll "Starts every endpoint agent known here at one moment.\n\n:return: the moment of the start on the server's clock, in nanoseconds since the epoch\n:rtype: int"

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
