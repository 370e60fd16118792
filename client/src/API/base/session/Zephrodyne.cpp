#include "session/Zephrodyne.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "results/AbstractAsyncResult.h"
#include "results/AbstractRefreshableResult.h"
#include "core/ChildObjects.h"
#include "core/Interruption.h"
#include "coordination/Ambrovant.h"
#include "coordination/Convallo.h"
#include "session/CommunicationCompatibility.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/MessageProtocol/MessageClient.h"
#include "results/RefreshResults.h"
#include "core/SchedulableObject.h"
#include "core/TextUtilities.h"
#include "core/Schedule.h"
#include "core/ScheduleGroup.h"
#include "port/ZephrodynePort.h"
#include "session/ZephrodyneServer.h"

namespace API {
namespace {

// The project version of the build (CMakeLists.txt), which the installed package has too.
const std::string sAPIVersion = ZEPH_VERSION_TEXT;

using TransportError = Quorvane::RPC::MessageProtocol::MessageClient::ConnectionError;
using TransportTimeout = Quorvane::RPC::MessageProtocol::MessageClient::ConnectionTimeout;

// A connection failure that is not a time-out: an older server generation on the same host
// tells itself by accepting on its own port.
[[noreturn]] void ProbeAndThrow(const std::string& host, const std::string& address) {
    if (CommunicationCompatibility::CheckServer1x(host)) throw ZephrodyneServerIncompatible(host);
    throw ZephrodyneServerUnreachable(address);
}

// Groups by the server (by address) and keeps the given order within each group.
template <class T, class ServerOf>
std::map<ZephrodyneServer*, std::vector<T*>> GroupByServer(const std::vector<T*>& objects, ServerOf serverOf) {
    std::map<ZephrodyneServer*, std::vector<T*>> groups;
    for (T* object : objects) {
        if (object == nullptr) throw PrivateExceptions::NullPointerException(Demangle(typeid(T).name()));
        groups[serverOf(*object)].push_back(object);
    }
    return groups;
}

}  // namespace

// The lists in declaration order.
class Zephrodyne::Impl {
public:
    ChildObjects<ZephrodyneServer> servers;
    ChildObjects<ScheduleGroup> scheduleGroups;
    ChildObjects<Convallo> convallos;
};

std::shared_ptr<ChildObject<Zephrodyne>>& Detail::GetQXPtr() {
    static std::shared_ptr<ChildObject<Zephrodyne>> holder = [] {
        ChildObject<Zephrodyne> root(new Zephrodyne());
        return std::make_shared<ChildObject<Zephrodyne>>(std::move(root));
    }();
    return holder;
}

Zephrodyne::Zephrodyne() : AbstractObject(nullptr, "Zephrodyne"), impl_(std::make_unique<Impl>()) {}

Zephrodyne::~Zephrodyne() = default;

Zephrodyne* Zephrodyne::InstanceGet() {
    static const std::weak_ptr<ChildObject<Zephrodyne>> root = Detail::GetQXPtr();
    const std::shared_ptr<ChildObject<Zephrodyne>> holder = root.lock();
    if (holder == nullptr || !*holder) throw std::runtime_error("QX Instance already destroyed.");
    return holder->Get();
}

void Zephrodyne::DestroyInstance() {
    std::shared_ptr<ChildObject<Zephrodyne>>& holder = Detail::GetQXPtr();
    if (holder != nullptr && *holder) (*holder)->releaseChildrenStepwise();
    holder.reset();
}

void Zephrodyne::releaseChildrenStepwise() {
    for (std::size_t i = impl_->servers.size(); i > 0; --i) impl_->servers.At(i - 1)->ReleaseChildrenStepwise();
    for (std::size_t i = impl_->convallos.size(); i > 0; --i) impl_->convallos.At(i - 1)->ReleaseChildrenStepwise();
}

void Zephrodyne::Initialize() { AbstractObject::Initialize(); }

// Traffic servers (and every member of a schedule group below them) go first, then the
// coordination servers, then the schedule groups; each list the last added first.
void Zephrodyne::Finalize() {
    if (impl_ != nullptr) {
        impl_->servers.clear();
        impl_->convallos.clear();
        impl_.reset();
    }
    AbstractObject::Finalize();
}

std::string Zephrodyne::APIVersionGet() const { return sAPIVersion; }

ZephrodyneServer* Zephrodyne::ServerAdd(const std::string& host, int port, long long timeout) {
    try {
        return impl_->servers.Add(new ZephrodyneServer(*this, host, port, timeout));
    } catch (const Quorvane::RPC::Client::ConnectionTimeout& e) {
        throw ZephrodyneServerUnreachable(e.getMessage());
    } catch (const Quorvane::RPC::Client::ConnectionError& e) {
        ProbeAndThrow(host, e.getMessage());
    } catch (const TransportTimeout& e) {
        throw ZephrodyneServerUnreachable(e.host + ":" + std::to_string(e.port));
    } catch (const TransportError& e) {
        ProbeAndThrow(host, e.host + ":" + std::to_string(e.port));
    }
}

void Zephrodyne::ServerRemove(ZephrodyneServer& server) {
    if (impl_->servers.Find([&](ZephrodyneServer& held) { return &held == &server; }) == nullptr) return;
    server.ReleaseChildrenStepwise();
    impl_->servers.Remove(server);
}

void Zephrodyne::ServerRemoveAll() {
    while (!impl_->servers.empty()) ServerRemove(*impl_->servers.At(impl_->servers.size() - 1));
}

std::vector<ZephrodyneServer*> Zephrodyne::ServerGet() { return impl_->servers.Get(); }

std::size_t Zephrodyne::ServerCount() const { return impl_->servers.size(); }

Convallo* Zephrodyne::ConvalloAdd(const std::string& host, int port, long long timeout) {
    try {
        return impl_->convallos.Add(new Convallo(*this, host, port, timeout));
    } catch (const Quorvane::RPC::Client::ConnectionError& e) {
        throw ConvalloUnreachable(e.getMessage());
    } catch (const TransportError& e) {
        throw ConvalloUnreachable(e.host + ":" + std::to_string(e.port));
    }
}

void Zephrodyne::ConvalloRemove(Convallo& convallo) {
    if (impl_->convallos.Find([&](Convallo& held) { return &held == &convallo; }) == nullptr) return;
    convallo.ReleaseChildrenStepwise();
    impl_->convallos.Remove(convallo);
}

void Zephrodyne::ConvalloRemoveAll() {
    while (!impl_->convallos.empty()) ConvalloRemove(*impl_->convallos.At(impl_->convallos.size() - 1));
}

std::vector<Convallo*> Zephrodyne::ConvalloGet() { return impl_->convallos.Get(); }

void Zephrodyne::PortsStart(const std::vector<ZephrodynePort*>& ports) {
    for (auto& [server, group] : GroupByServer(ports, [](ZephrodynePort& port) { return port.ServerGet(); }))
        server->PortsStart(group);
}

void Zephrodyne::PortsStop(const std::vector<ZephrodynePort*>& ports) {
    for (auto& [server, group] : GroupByServer(ports, [](ZephrodynePort& port) { return port.ServerGet(); }))
        server->PortsStop(group);
}

void Zephrodyne::PortsStartAll() {
    for (ZephrodyneServer* server : impl_->servers.Get()) server->PortsStartAll();
}

void Zephrodyne::PortsStopAll() {
    for (ZephrodyneServer* server : impl_->servers.Get()) server->PortsStopAll();
}

namespace {

// The local wall clock in ns since the epoch, at microsecond resolution.
long long LocalTimeNs() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 1000;
}

void RequireEndpoints(const std::vector<Ambrovant*>& endpoints) {
    for (const Ambrovant* endpoint : endpoints)
        if (endpoint == nullptr) throw PrivateExceptions::NullPointerException("Ambrovant");
}

}  // namespace

long long Zephrodyne::AmbrovantsStart(const std::vector<Ambrovant*>& endpoints) {
    RequireEndpoints(endpoints);
    Convallo* convallo = nullptr;
    for (Ambrovant* endpoint : endpoints) {
        if (convallo != nullptr && endpoint->ConvalloGet() != convallo)
            throw PrivateExceptions::NotImplemented("Unable to start Ambrovants across multiple Convallos");
        convallo = endpoint->ConvalloGet();
    }
    if (convallo == nullptr) return LocalTimeNs();
    const long long start = convallo->DevicesStart(endpoints);
    const long long serverNow = convallo->TimestampGet();
    return start - serverNow + LocalTimeNs();
}

void Zephrodyne::AmbrovantsStartAndWait(const std::vector<Ambrovant*>& endpoints) {
    const long long start = AmbrovantsStart(endpoints);
    const std::chrono::nanoseconds wait(start - LocalTimeNs());
    if (wait.count() <= 0) return;
    using Steady = std::chrono::steady_clock;
    const Steady::time_point now = Steady::now();
    const auto headroom = std::chrono::duration_cast<std::chrono::nanoseconds>(Steady::time_point::max() - now);
    SleepUntil(wait >= headroom ? Steady::time_point::max() : now + std::chrono::duration_cast<Steady::duration>(wait));
}

void Zephrodyne::AmbrovantsPrepare(const std::vector<Ambrovant*>& endpoints) {
    RequireEndpoints(endpoints);
    for (Ambrovant* endpoint : endpoints) endpoint->Prepare();
}

void Zephrodyne::AmbrovantsPrepareAsync(const std::vector<Ambrovant*>& endpoints) {
    RequireEndpoints(endpoints);
    for (Ambrovant* endpoint : endpoints) endpoint->PrepareAsync();
}

void Zephrodyne::SchedulesStart(const std::vector<Schedule*>& schedules) {
    for (auto& [server, group] : GroupByServer(schedules, [](Schedule& s) { return s.GetSchedulableObject().ServerGet(); }))
        server->SchedulesStart(group);
}

void Zephrodyne::SchedulesStop(const std::vector<Schedule*>& schedules) {
    for (auto& [server, group] : GroupByServer(schedules, [](Schedule& s) { return s.GetSchedulableObject().ServerGet(); }))
        server->SchedulesStop(group);
}

ScheduleGroup* Zephrodyne::ScheduleGroupCreate() { return impl_->scheduleGroups.Add(new ScheduleGroup(*this)); }

std::vector<ScheduleGroup*> Zephrodyne::ScheduleGroupGet() { return impl_->scheduleGroups.Get(); }

void Zephrodyne::ResultsRefresh(const std::vector<AbstractRefreshableResult*>& results) {
    constexpr int MaxSteps = 10;
    // Ordered by the owner's address: a fixed order within a run.
    std::map<ZephrodyneServer*, std::vector<AbstractRefreshableResult*>> servers;
    std::map<Convallo*, std::vector<AbstractRefreshableResult*>> convallos;
    // The owner's group and distance already found above an ancestor: results share most of
    // their ancestors, and the class tests of a walk cost more than the rest of the refresh.
    struct Owner {
        std::vector<AbstractRefreshableResult*>* group;
        int distance;
    };
    std::unordered_map<const AbstractObject*, Owner> known;
    std::vector<const AbstractObject*> path;
    // The classes found to be neither kind of owner (ports, streams, interfaces, ...): few.
    std::vector<const std::type_info*> notOwners;
    for (AbstractRefreshableResult* result : results) {
        if (result == nullptr) continue;
        path.clear();
        std::vector<AbstractRefreshableResult*>* group = nullptr;
        int ownerStep = 0;
        AbstractObject* ancestor = result->ParentGet();
        for (int step = 0; step < MaxSteps && ancestor != nullptr; ++step, ancestor = ancestor->ParentGet()) {
            const auto found = known.find(ancestor);
            if (found != known.end()) {
                if (step + found->second.distance < MaxSteps) {
                    group = found->second.group;
                    ownerStep = step + found->second.distance;
                }
                break;
            }
            path.push_back(ancestor);
            const std::type_info* type = &typeid(*ancestor);
            if (std::find(notOwners.begin(), notOwners.end(), type) != notOwners.end()) continue;
            if (auto* server = dynamic_cast<ZephrodyneServer*>(ancestor)) {
                group = &servers[server];
                ownerStep = step;
                break;
            }
            if (auto* convallo = dynamic_cast<Convallo*>(ancestor)) {
                group = &convallos[convallo];
                ownerStep = step;
                break;
            }
            notOwners.push_back(type);
        }
        if (group == nullptr) continue;
        for (std::size_t i = 0; i < path.size(); ++i) known.emplace(path[i], Owner{group, ownerStep - static_cast<int>(i)});
        group->push_back(result);
    }

    std::vector<std::shared_ptr<AbstractAsyncResult>> pending;
    const auto send = [&pending](const Quorvane::RPC::Client& client, const std::vector<AbstractRefreshableResult*>& group) {
        std::vector<std::shared_ptr<AbstractAsyncResult>> sent = Detail::RefreshResults(client, group);
        pending.insert(pending.end(), sent.begin(), sent.end());
    };
    for (const auto& [server, group] : servers) send(server->getClient(), group);
    for (const auto& [convallo, group] : convallos) send(convallo->getClient(), group);
    for (auto entry = pending.rbegin(); entry != pending.rend(); ++entry) (*entry)->AcceptResults();
}

}  // namespace API
