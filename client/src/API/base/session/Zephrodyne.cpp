#include "session/Zephrodyne.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/ChildObjects.h"
#include "session/CommunicationCompatibility.h"
#include "session/ServerGroups.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/MessageProtocol/MessageClient.h"
#include "core/SchedulableObject.h"
#include "core/Schedule.h"
#include "core/ScheduleGroup.h"
#include "core/ServedObjects.h"
#include "results/AbstractAsyncResult.h"
#include "results/AbstractRefreshableResult.h"
#include "results/RefreshResults.h"
#include "results/ResultOwners.h"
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
    if (holder != nullptr && *holder) {
        // Script code that a wait of the tear-down runs may release the root itself: then
        // nothing is left to do.
        Zephrodyne* root = holder->Get();
        if (!StepWhileLive(root->InstanceSerial(), [root] { root->releaseChildrenStepwise(); })) return;
    }
    holder.reset();
}

// Traffic servers (and every member of a schedule group below them) go first, then the
// coordination servers, then the schedule groups; each list the last added first.
void Zephrodyne::Finalize() {
    if (impl_) {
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

// Script code that a wait of a server's tear-down runs may remove that server: the removal then
// goes on with the others.
void Zephrodyne::ServerRemoveAll() {
    while (!impl_->servers.empty()) {
        ZephrodyneServer* last = impl_->servers.at(impl_->servers.size() - 1);
        StepWhileLive(last->InstanceSerial(), [this, last] { ServerRemove(*last); });
    }
}

std::vector<ZephrodyneServer*> Zephrodyne::ServerGet() { return impl_->servers.Get(); }

std::size_t Zephrodyne::ServerCount() const { return impl_->servers.size(); }

std::vector<Convallo*> Zephrodyne::ConvalloGet() { return impl_->convallos.Get(); }

ChildObjects<Convallo>& Zephrodyne::convallos() { return impl_->convallos; }

void Zephrodyne::PortsStartAll() {
    EachWhileLive(impl_->servers.Get(), [](ZephrodyneServer* server) { server->PortsStartAll(); });
}

void Zephrodyne::PortsStopAll() {
    EachWhileLive(impl_->servers.Get(), [](ZephrodyneServer* server) { server->PortsStopAll(); });
}

void Zephrodyne::SchedulesStart(const std::vector<Schedule*>& schedules) {
    Detail::EachServerGroup(schedules, [](Schedule& s) { return s.GetSchedulableObject().ServerGet(); },
                            [](ZephrodyneServer& server, const auto& group) { server.SchedulesStart(group); });
}

void Zephrodyne::SchedulesStop(const std::vector<Schedule*>& schedules) {
    Detail::EachServerGroup(schedules, [](Schedule& s) { return s.GetSchedulableObject().ServerGet(); },
                            [](ZephrodyneServer& server, const auto& group) { server.SchedulesStop(group); });
}

ScheduleGroup* Zephrodyne::ScheduleGroupCreate() { return impl_->scheduleGroups.Add(new ScheduleGroup(*this)); }

std::vector<ScheduleGroup*> Zephrodyne::ScheduleGroupGet() { return impl_->scheduleGroups.Get(); }

void Zephrodyne::ResultsRefresh(const std::vector<AbstractRefreshableResult*>& results) {
    // Each owner's results grouped by class, at the owner's place among the owners found.
    Detail::ResultOwners owners;
    std::vector<Detail::ResultGroups> groups;
    for (AbstractRefreshableResult* result : results) {
        if (result == nullptr) continue;
        const std::size_t owner = owners.Find(*result);
        if (owner == Detail::ResultOwners::None) continue;
        if (owner == groups.size()) {
            // The first owner's first class mostly takes every result: room for all of them.
            const ResultsOwner& server = owners.Owners()[owner].server;
            groups.emplace_back(*server.client, server.serial, groups.empty() ? results.size() : 0);
        }
        groups[owner].Add(result);
    }

    // An owner removed by a signal handler that a wait ran took its results with it: its groups
    // are passed over (their connection, closed, is kept while this call runs: ServedObjects.h).
    const ServedObject served(*this);
    std::vector<std::shared_ptr<AbstractAsyncResult>> pending;
    std::vector<const Detail::ResultGroups*> pendingOwners;
    for (const std::size_t owner : owners.SendingOrder()) {
        groups[owner].Send(pending);
        pendingOwners.resize(pending.size(), &groups[owner]);
    }
    // The pending groups are accepted from the last sent to the first (the last class of the last
    // coordination server first, the first class of the first traffic server last), the order
    // that this call's interface gives, and a caller sees it twice. When several groups fail, the
    // error raised is that of the failing group sent last: it ends the call, the groups sent after
    // it have taken their records, and those sent before it keep what they held. And replies are
    // awaited in that order: the first wait is for the request sent last, whose reply mostly comes
    // last, so the later waits mostly find theirs already in.
    for (std::size_t i = pending.size(); i-- > 0;) {
        const Detail::ResultGroups& owner = *pendingOwners[i];
        if (!owner.OwnerLive()) continue;
        try {
            pending[i]->AcceptResults();
        } catch (const std::exception&) {
            // The owner went during the wait, and its connection with it.
            if (owner.OwnerLive()) throw;
        }
    }
}

}  // namespace API
