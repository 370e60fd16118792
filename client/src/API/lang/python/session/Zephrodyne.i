// The root of the object tree, its accessor QX, and what it does for all servers at once.

%{
#include "session/Zephrodyne.h"

// The root accessor of scripts.
static API::Zephrodyne* QX() { return API::Zephrodyne::InstanceGet(); }
%}

// Outside namespace API, as the function is: session/docs.md documents API's names.
%feature("docstring") QX "The root of the object tree, made on the first call; ``RuntimeError`` once it has been destroyed.\n\n:rtype: Zephrodyne"
API::Zephrodyne* QX();

namespace API {

class AbstractRefreshableResult;
class Ambrovant;
class Convallo;
class Schedule;
class ScheduleGroup;
class ZephrodynePort;
class ZephrodyneServer;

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

}  // namespace API
