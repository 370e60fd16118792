// The root of the object tree, its accessor QX, and what it does for all servers at once.

%{
#include "session/Zephrodyne.h"

// The root accessor of scripts.
static API::Zephrodyne* QX() { return API::Zephrodyne::InstanceGet(); }
%}

API::Zephrodyne* QX();

namespace API {

class AbstractRefreshableResult;
class Ambrovant;
class Convallo;
class Schedule;
class ScheduleGroup;
class ZephrodynePort;
class ZephrodyneServer;

%feature("docstring") Zephrodyne "The root of the session: the traffic servers, coordination servers and schedule groups."
%feature("docstring") Zephrodyne::InstanceGet "The root, created on the first call.\n\n:rtype: Zephrodyne"
%feature("docstring") Zephrodyne::DestroyInstance "Releases the root and everything below it, for the rest of the process."
%feature("docstring") Zephrodyne::APIVersionGet "The version of the client library.\n\n:rtype: str"
%feature("docstring") Zephrodyne::ServerAdd(const std::string&, int, int64_t) "Connects to a traffic server.\n\n:param host: host name or address\n:type host: str\n:param port: TCP port\n:type port: int\n:param timeout: connection time-out in nanoseconds\n:type timeout: int\n:rtype: ZephrodyneServer"
%feature("docstring") Zephrodyne::ServerAdd(const std::string&, int) "Connects to a traffic server with the default time-out (10 s).\n\n:param host: host name or address\n:type host: str\n:param port: TCP port\n:type port: int\n:rtype: ZephrodyneServer"
%feature("docstring") Zephrodyne::ServerAdd(const std::string&) "Connects to a traffic server on port 9002 with the default time-out (10 s).\n\n:param host: host name or address\n:type host: str\n:rtype: ZephrodyneServer"
%feature("docstring") Zephrodyne::ServerGet "The connected traffic servers.\n\n:rtype: ZephrodyneServerList"
%feature("docstring") Zephrodyne::ServerRemove "Disconnects a traffic server and releases everything below it.\n\n:param server: the server\n:type server: ZephrodyneServer"
%feature("docstring") Zephrodyne::ServerRemoveAll "Disconnects every traffic server."
%feature("docstring") Zephrodyne::ConvalloAdd(const std::string&, int, int64_t) "Connects to a coordination server.\n\n:param host: host name or address\n:type host: str\n:param port: TCP port\n:type port: int\n:param timeout: connection time-out in nanoseconds\n:type timeout: int\n:rtype: Convallo"
%feature("docstring") Zephrodyne::ConvalloAdd(const std::string&, int) "Connects to a coordination server with the default time-out (10 s).\n\n:param host: host name or address\n:type host: str\n:param port: TCP port\n:type port: int\n:rtype: Convallo"
%feature("docstring") Zephrodyne::ConvalloAdd(const std::string&) "Connects to a coordination server on port 9101 with the default time-out (10 s).\n\n:param host: host name or address\n:type host: str\n:rtype: Convallo"
%feature("docstring") Zephrodyne::ConvalloGet "The connected coordination servers.\n\n:rtype: ConvalloList"
%feature("docstring") Zephrodyne::ConvalloRemove "Disconnects a coordination server.\n\n:param convallo: the server\n:type convallo: Convallo"
%feature("docstring") Zephrodyne::ConvalloRemoveAll "Disconnects every coordination server."
%feature("docstring") Zephrodyne::ServerCount "The number of connected traffic servers.\n\n:rtype: int"
%feature("docstring") Zephrodyne::PortsStart "Starts the ports, one request per server.\n\n:param ports: the ports\n:type ports: ZephrodynePortList"
%feature("docstring") Zephrodyne::PortsStop "Stops the ports, one request per server.\n\n:param ports: the ports\n:type ports: ZephrodynePortList"
%feature("docstring") Zephrodyne::PortsStartAll "Starts every port of every server."
%feature("docstring") Zephrodyne::PortsStopAll "Stops every port of every server."
%feature("docstring") Zephrodyne::ResultsRefresh "Refreshes the results together, batched per server.\n\n:param results: the results\n:type results: AbstractRefreshableResultList"
%feature("docstring") Zephrodyne::AmbrovantsStart "Starts endpoint agents of one coordination server at one moment.\n\n:param endpoints: the agents\n:type endpoints: AmbrovantList\n:return: the moment of the start in local time, in nanoseconds since the epoch\n:rtype: int"
%feature("docstring") Zephrodyne::AmbrovantsStartAndWait "Starts endpoint agents of one coordination server at one moment and waits until that moment.\n\n:param endpoints: the agents\n:type endpoints: AmbrovantList"
%feature("docstring") Zephrodyne::AmbrovantsPrepare "Prepares endpoint agents one after the other; the first failure ends it.\n\n:param endpoints: the agents\n:type endpoints: AmbrovantList"
%feature("docstring") Zephrodyne::AmbrovantsPrepareAsync "Asks endpoint agents to prepare, without waiting.\n\n:param endpoints: the agents\n:type endpoints: AmbrovantList"
%feature("docstring") Zephrodyne::SchedulesStart "Starts the schedules.\n\n:param schedules: the schedules\n:type schedules: ScheduleList"
%feature("docstring") Zephrodyne::SchedulesStop "Stops the schedules.\n\n:param schedules: the schedules\n:type schedules: ScheduleList"
%feature("docstring") Zephrodyne::ScheduleGroupCreate "A new, empty schedule group.\n\n:rtype: ScheduleGroup"
%feature("docstring") Zephrodyne::ScheduleGroupGet "The schedule groups.\n\n:rtype: ScheduleGroupList"

// Ports and time-outs that are no 32-bit or 64-bit integers fit no overload.
%zeph_overload_integer(int, port)
%zeph_overload_integer(long long, timeout)

class Zephrodyne : public AbstractObject {
public:
    // The default connection time-out in nanoseconds (10 s).
    static const int64_t DefaultTimeout = 10000000000LL;

    static Zephrodyne* InstanceGet();
    static void DestroyInstance();

    std::string APIVersionGet() const;

    ZephrodyneServer* ServerAdd(const std::string& host, int port = 9002, int64_t timeout = 10000000000LL);
    std::vector<API::ZephrodyneServer*> ServerGet();
    void ServerRemove(ZephrodyneServer& server);
    void ServerRemoveAll();

    Convallo* ConvalloAdd(const std::string& host, int port = 9101, int64_t timeout = 10000000000LL);
    std::vector<API::Convallo*> ConvalloGet();
    void ConvalloRemove(Convallo& convallo);
    void ConvalloRemoveAll();

    std::size_t ServerCount() const;

    void PortsStart(const std::vector<API::ZephrodynePort*>& ports);
    void PortsStop(const std::vector<API::ZephrodynePort*>& ports);
    void PortsStartAll();
    void PortsStopAll();

    int64_t AmbrovantsStart(const std::vector<API::Ambrovant*>& endpoints);
    void AmbrovantsStartAndWait(const std::vector<API::Ambrovant*>& endpoints);
    void AmbrovantsPrepare(const std::vector<API::Ambrovant*>& endpoints);
    void AmbrovantsPrepareAsync(const std::vector<API::Ambrovant*>& endpoints);

    void ResultsRefresh(const std::vector<API::AbstractRefreshableResult*>& results);

    void SchedulesStart(const std::vector<API::Schedule*>& schedules);
    void SchedulesStop(const std::vector<API::Schedule*>& schedules);

    ScheduleGroup* ScheduleGroupCreate();
    std::vector<API::ScheduleGroup*> ScheduleGroupGet();
};

%clear int port;
%clear long long timeout;

}  // namespace API
