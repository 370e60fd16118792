// The root's operations that reach into the folders above its own (declared in
// session/Zephrodyne.h): its coordination servers (ConvalloAdd, ConvalloRemove, ...), the
// tear-down that finishes its servers and then its coordination servers, the start and
// preparation of endpoint agents, and the start and stop of ports grouped by server.
//
// They live here because they need the classes of coordination/ and port/ complete, and the
// session folder sits below those folders.

#include <chrono>
#include <string>
#include <vector>

#include "coordination/Ambrovant.h"
#include "coordination/Convallo.h"
#include "coordination/EndpointSteps.h"
#include "core/ChildObjects.h"
#include "core/Interruption.h"
#include "core/MakeString.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "core/ServedObjects.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/MessageProtocol/MessageClient.h"
#include "session/ServerGroups.h"
#include "session/Zephrodyne.h"
#include "session/ZephrodyneServer.h"

namespace API {

// ---- coordination servers and the tear-down ------------------------------------------------------

Convallo* Zephrodyne::ConvalloAdd(const std::string& host, int port, long long timeout) {
    try {
        return convallos().Add(new Convallo(*this, host, port, timeout));
    } catch (const Quorvane::RPC::Client::ConnectionError& e) {
        throw ConvalloUnreachable(e.getMessage());
    } catch (const Quorvane::RPC::MessageProtocol::MessageClient::ConnectionError& e) {
        throw ConvalloUnreachable(e.host + ":" + std::to_string(e.port));
    }
}

void Zephrodyne::ConvalloRemove(Convallo& convallo) {
    if (convallos().Find([&](Convallo& held) { return &held == &convallo; }) == nullptr) return;
    convallo.ReleaseChildrenStepwise();
    convallos().Remove(convallo);
}

// As ServerRemoveAll: a coordination server that a wait of its own tear-down removes is passed over.
void Zephrodyne::ConvalloRemoveAll() {
    ChildObjects<Convallo>& held = convallos();
    while (!held.empty()) {
        Convallo* last = held.at(held.size() - 1);
        StepWhileLive(last->InstanceSerial(), [this, last] { ConvalloRemove(*last); });
    }
}

void Zephrodyne::releaseChildrenStepwise() {
    ServerRemoveAll();
    ConvalloRemoveAll();
}

// ---- endpoint agents ---------------------------------------------------------------------------

namespace {

// The local wall clock in ns since the epoch, at microsecond resolution.
long long LocalTimeNs() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 1000;
}

}  // namespace

long long Zephrodyne::AmbrovantsStart(const std::vector<Ambrovant*>& endpoints) {
    Detail::RequireEndpoints(endpoints);
    Convallo* convallo = nullptr;
    for (Ambrovant* endpoint : endpoints) {
        if (convallo != nullptr && endpoint->ConvalloGet() != convallo)
            throw PrivateExceptions::NotImplemented("Unable to start Ambrovants across multiple Convallos");
        convallo = endpoint->ConvalloGet();
    }
    if (convallo == nullptr) return LocalTimeNs();
    // Script code that a wait runs (a signal handler) may remove the coordination server.
    const ServedObject served(*convallo);
    const long long start = convallo->DevicesStart(endpoints);
    const long long serverNow = convallo->TimestampGet();
    long long ahead = 0;
    long long localStart = 0;
    if (__builtin_sub_overflow(start, serverNow, &ahead) || __builtin_add_overflow(ahead, LocalTimeNs(), &localStart))
        throw TechnicalError(MakeString() << "CVDaemon.StartMobileDevices answered the start " << start
                                          << " against the server time " << serverNow
                                          << ", which gives no local time");
    return localStart;
}

void Zephrodyne::AmbrovantsStartAndWait(const std::vector<Ambrovant*>& endpoints) {
    const long long start = AmbrovantsStart(endpoints);
    // A distance beyond 64 bits is that of a start long past (the local clock is after the epoch).
    long long left = 0;
    if (__builtin_sub_overflow(start, LocalTimeNs(), &left) || left <= 0) return;
    const std::chrono::nanoseconds wait(left);
    using Steady = std::chrono::steady_clock;
    const Steady::time_point now = Steady::now();
    const auto headroom = std::chrono::duration_cast<std::chrono::nanoseconds>(Steady::time_point::max() - now);
    SleepUntil(wait >= headroom ? Steady::time_point::max() : now + std::chrono::duration_cast<Steady::duration>(wait));
}

void Zephrodyne::AmbrovantsPrepare(const std::vector<Ambrovant*>& endpoints) {
    Detail::EachEndpoint(endpoints, [](Ambrovant& endpoint) { endpoint.Prepare(); });
}

void Zephrodyne::AmbrovantsPrepareAsync(const std::vector<Ambrovant*>& endpoints) {
    Detail::EachEndpoint(endpoints, [](Ambrovant& endpoint) { endpoint.PrepareAsync(); });
}

// ---- ports, grouped by their server --------------------------------------------------------------

void Zephrodyne::PortsStart(const std::vector<ZephrodynePort*>& ports) {
    Detail::EachServerGroup(ports, [](ZephrodynePort& port) { return port.ServerGet(); },
                            [](ZephrodyneServer& server, const auto& group) { server.PortsStart(group); });
}

void Zephrodyne::PortsStop(const std::vector<ZephrodynePort*>& ports) {
    Detail::EachServerGroup(ports, [](ZephrodynePort& port) { return port.ServerGet(); },
                            [](ZephrodyneServer& server, const auto& group) { server.PortsStop(group); });
}

}  // namespace API
