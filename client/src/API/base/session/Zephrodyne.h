#pragma once
// The root of the object tree, one per process: it owns the traffic servers, the coordination
// servers and the schedule groups. It is created by the first InstanceGet and lives until
// DestroyInstance or process exit; after that it cannot be created again.
//
// On release it finalizes the traffic servers first (each list last added first), then the
// coordination servers, then the schedule groups.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/ChildObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"

namespace API {

class AbstractRefreshableResult;
class Ambrovant;
template <class T> class ChildObjects;
class Convallo;
class Schedule;
class ScheduleGroup;
class Zephrodyne;
class ZephrodynePort;
class ZephrodyneServer;

namespace Detail {

// The process-wide holder of the root's owning handle. The first call builds the root (whose
// first counted part creates the LeakChecker) and initializes it, and only then registers the
// holder's release for process exit: at exit the tree is therefore released before the leak
// report runs.
std::shared_ptr<ChildObject<Zephrodyne>>& GetQXPtr();

}  // namespace Detail

class Zephrodyne : public AbstractObject, public proxy::Proxiable<Zephrodyne> {
public:
    // The default connection time-out of ServerAdd and ConvalloAdd: 10 s.
    static constexpr long long DefaultTimeout = 10000000000LL;
    static constexpr int DefaultServerPort = 9002;
    static constexpr int DefaultConvalloPort = 9101;

    // The root, created on the first call; std::runtime_error "QX Instance already destroyed."
    // once it has been destroyed.
    static Zephrodyne* InstanceGet();
    // Finalizes and deletes the root for good. The objects below the servers and coordination
    // servers go first, one at a time, as in ServerRemove: a wait check that raises meanwhile
    // ends the call, and the root stays with what was not released yet.
    static void DestroyInstance();

    ~Zephrodyne() override;

    void Finalize() override;

    // The library's version, "2.24.0"; the installed Python package has the same.
    std::string APIVersionGet() const;

    // Connects to a traffic server and appends it (see ZephrodyneServer). The port is taken modulo
    // 65536; the time-out counts in whole seconds, under one gives the default of 10 s. A server that
    // does not accept the connection in time, or refuses it, raises ZephrodyneServerUnreachable
    // "<host>:<port>". Any other connection failure (no such host, the connection lost while
    // setting up) probes the older server generation on the same host: when that port accepts,
    // ZephrodyneServerIncompatible "<host>", else ZephrodyneServerUnreachable. Other errors (a
    // remote error or a malformed reply while the server is read) pass unchanged. Nothing is
    // appended on failure.
    ZephrodyneServer* ServerAdd(const std::string& host, int port = DefaultServerPort,
                                long long timeout = DefaultTimeout);
    // Removes, finalizes and deletes `server`; a server that is not a child changes nothing.
    // The objects below the server go first, one at a time (ZephrodyneServer::
    // ReleaseChildrenStepwise): a wait check that raises meanwhile ends the call, and the server
    // stays with what was not released yet.
    void ServerRemove(ZephrodyneServer& server);
    // Releases every server, the last added first, each as ServerRemove does.
    void ServerRemoveAll();
    std::vector<ZephrodyneServer*> ServerGet();
    std::size_t ServerCount() const;

    // Connects to a coordination server and appends it; every connection failure raises
    // ConvalloUnreachable "<host>:<port>" (no probe).
    Convallo* ConvalloAdd(const std::string& host, int port = DefaultConvalloPort, long long timeout = DefaultTimeout);
    // Removes, finalizes and deletes `convallo` (one that is not a child changes nothing), its
    // agents and users first, one at a time (Convallo::ReleaseChildrenStepwise), as ServerRemove.
    void ConvalloRemove(Convallo& convallo);
    // Releases every coordination server, the last added first, each as ConvalloRemove does.
    void ConvalloRemoveAll();
    std::vector<Convallo*> ConvalloGet();

    // Start (stop) the ports with one request per server, servers in a fixed order and each
    // server's ports in the given order. An empty list sends nothing; the first failing server
    // ends the operation. A null port raises a ConfigError before anything is sent. A server
    // removed, or a port destroyed, by script code that a wait of an earlier server's request
    // runs is passed over.
    void PortsStart(const std::vector<ZephrodynePort*>& ports);
    void PortsStop(const std::vector<ZephrodynePort*>& ports);
    // PortsStartAll (PortsStopAll) of every server, one request each; a server removed by script
    // code that a wait of an earlier server's request runs is passed over.
    void PortsStartAll();
    void PortsStopAll();

    // Starts the endpoint agents together through their coordination server and gives the
    // moment of the start in local time (ns since the epoch): the server's start time minus its
    // current time plus the local clock. An empty list sends nothing and gives the local time.
    // Agents of several coordination servers raise PrivateExceptions::NotImplemented, and a null
    // entry a ConfigError, before anything is sent. Server times whose local start is beyond 64
    // bits raise TechnicalError (the agents were started). A coordination server that script code
    // run by a wait removed ends the call as ServedObjectDied (core/ServedObjects.h).
    long long AmbrovantsStart(const std::vector<Ambrovant*>& endpoints);
    // AmbrovantsStart, then waits until the start time (waking to let the caller interrupt).
    void AmbrovantsStartAndWait(const std::vector<Ambrovant*>& endpoints);
    // Prepare (PrepareAsync) of each agent in order; the first error ends the loop. A null entry
    // raises a ConfigError before anything is sent. An agent that script code run by a wait (a
    // signal handler) destroyed ends the loop as ServedObjectDied (core/ServedObjects.h).
    void AmbrovantsPrepare(const std::vector<Ambrovant*>& endpoints);
    void AmbrovantsPrepareAsync(const std::vector<Ambrovant*>& endpoints);

    // Start (stop) each schedule, grouped per server; one request per schedule. A server removed,
    // or a schedule destroyed, by script code that a wait of an earlier request runs is passed over.
    void SchedulesStart(const std::vector<Schedule*>& schedules);
    void SchedulesStop(const std::vector<Schedule*>& schedules);

    // A new, empty schedule group owned by the root; sends nothing.
    ScheduleGroup* ScheduleGroupCreate();
    std::vector<ScheduleGroup*> ScheduleGroupGet();

    // Refreshes the results together: each is grouped under the first traffic server or
    // coordination server among its ten nearest ancestors; a result with none (or a null
    // entry) is left out. Per owner every request is sent (one batched request per result class
    // where the server lists it), traffic servers first, then the replies are accepted, the last
    // pending group first. An error ends the operation; groups not accepted yet are dropped.
    void ResultsRefresh(const std::vector<AbstractRefreshableResult*>& results);

private:
    friend std::shared_ptr<ChildObject<Zephrodyne>>& Detail::GetQXPtr();
    Zephrodyne();
    // The stepwise part of DestroyInstance: each server is finished (its children released, its
    // connection closed) before the next, the last added first; then the coordination servers.
    void releaseChildrenStepwise();
    // The coordination servers' list, for the root's operations defined in wiring/.
    ChildObjects<Convallo>& convallos();

    class Impl;
    PrivateState<Zephrodyne, Impl> impl_;
};

}  // namespace API
