#pragma once
// One coordination server below the root: the server at which endpoint agents register. The
// object owns the server's connection, its table of remote errors, its service information, the
// registry of agent proxies (at most one per device id) and the users last reported. Every agent
// and every object below one sends its commands through getClient().
//
// The root builds it in ConvalloAdd: the constructor connects and reads the command list;
// Initialize installs the error table. From then on every remote error of the connection arrives
// as its API exception, carrying the host text; a lost connection as ConvalloUnreachable and a
// command the server does not list as UnsupportedFeature.

#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/ClientFwd.h"

namespace API {

class Ambrovant;
class ConvalloServiceInfo;
class UserMobile;
class Zephrodyne;

class Convallo : public AbstractObject, public proxy::Proxiable<Convallo> {
public:
    // Connects as ZephrodyneServer does (port modulo 65536; time-out in whole seconds, under one
    // second the default of 10 s) and raises the connection's errors, which the root translates.
    Convallo(Zephrodyne& root, const std::string& host, int port, long long timeoutNs);
    ~Convallo() override;

    // Installs the error table.
    void Initialize() override;
    // "Timestamp".
    void RegisterAttributes() override;
    // Puts the connection's default error mapping back, releases the agents (each destroys its
    // object on the server), the users and the service information, then closes the connection.
    void Finalize() override;
    // Releases the agents (the last device id first, as Finalize) and then the users, one
    // object at a time with the wait check polled before each (Quorvane::RPC::PollWaitCheck):
    // a tear-down that the caller may interrupt, leaving listed what it did not release. The
    // connection stays.
    void ReleaseChildrenStepwise();

    Quorvane::RPC::Client& getClient();
    const Quorvane::RPC::Client& getClient() const;

    // The server's clock in nanoseconds since the epoch; asked on every call.
    long long TimestampGet() const;
    ConvalloServiceInfo* ServiceInfoGet();

    // ---- agents --------------------------------------------------------------------------------
    // The number of agents that the server reports: the low 32 bits of its 64-bit answer.
    int DeviceListLengthGet() const;
    // The device ids of the agents registered at the server; the registry is not touched.
    std::vector<std::string> DeviceIdentifiersGet() const;
    // The proxy of that device id: the registered one, else a new one that creates its agent
    // object on the server (nothing is registered when that fails).
    Ambrovant* DeviceGet(std::string deviceId);
    // Attaches a proxy to every agent object that the server lists for this user and no proxy
    // holds yet (a device id that is registered already keeps its proxy; the new one is
    // released), then returns every registered proxy in device-id order, also those whose
    // agents the server no longer lists.
    std::vector<Ambrovant*> DeviceListGet();
    // Releases `endpoint` when this registry holds that very proxy (it destroys its agent object
    // on the server); any other object changes nothing.
    void DeviceDestroy(Ambrovant& endpoint);

    // One request that starts the agents at one moment (also for an empty list); gives that
    // moment on the server's clock, in ns since the epoch. A null entry or an agent of another
    // coordination server raises a ConfigError before anything is sent.
    long long DevicesStart(const std::vector<Ambrovant*>& endpoints);
    // DevicesStart with every agent proxy, in the order they were made.
    long long DevicesStartAll();
    // Prepare (PrepareAsync) of each agent in order; the first error ends the loop. A null entry
    // raises a ConfigError before anything is sent. An agent that script code run by a wait (a
    // signal handler) destroyed ends the loop as ServedObjectDied (core/ServedObjects.h).
    void DevicesPrepare(const std::vector<Ambrovant*>& endpoints);
    void DevicesPrepareAsync(const std::vector<Ambrovant*>& endpoints);

    // Releases the users of the previous call (the last first), asks the server, and builds one
    // user per client name, by device id and then in the server's order; a failed request or a
    // refused reply leaves no users. A user that cannot be built is logged and skips the rest of
    // its device id.
    std::vector<UserMobile*> UsersGet();

    // Refreshes every topmost result below this object through the root's ResultsRefresh.
    void ResultsRefreshAll();

private:
    // The results below the server are refreshed on its connection.
    ResultsOwner GetResultsOwner() override { return {&getClient(), InstanceSerial(), 1}; }
    class Impl;

    Zephrodyne& root_;
    PrivateState<Convallo, Impl> impl_;
};

}  // namespace API
