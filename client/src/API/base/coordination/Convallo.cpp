#include "coordination/Convallo.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <map>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "coordination/Ambrovant.h"
#include "coordination/ConvalloServiceInfo.h"
#include "coordination/EndpointSteps.h"
#include "coordination/UserMobile.h"
#include "core/ChildObject.h"
#include "core/ChildObjects.h"
#include "core/MakeString.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "core/RemoteObject.h"
#include "core/ServedObjects.h"
#include "core/UserIdentity.h"
#include "results/AbstractAsyncResult.h"
#include "results/AbstractRefreshableResult.h"
#include "results/RefreshResults.h"
#include "session/ConnectionParameters.h"
#include "session/RemoteErrorTable.h"
#include "session/Zephrodyne.h"
#include "session/ZephrodyneServer.h"
#include "Quorvane/Communication/Commands/CVDaemon.h"
#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/Client.h"

namespace API {

namespace Commands = Quorvane::Communication::CVDaemon;

// Members in the reverse of their release order: the service information goes first, then the
// users, the agents, the connection, and last the error table, which the connection's exception
// mapper shares (it may translate errors of calls that still wait on the connection).
class Convallo::Impl {
public:
    Impl(const std::string& host, int port, long long timeoutNs)
        : host(host),
          errors(std::make_shared<RemoteErrorTable>(host)),
          client(std::make_unique<Quorvane::RPC::Client>(Detail::ConnectionHost(host), Detail::ConnectionPort(port),
                                                         Detail::ConnectionTimeoutSeconds(timeoutNs))) {}

    const std::string host;
    // Shared with the connection's exception mapper, which keeps it while the connection lives.
    std::shared_ptr<RemoteErrorTable> errors;
    std::unique_ptr<Quorvane::RPC::Client> client;
    // By device id, byte-wise.
    std::map<std::string, ChildObject<Ambrovant>> devices;
    ChildObjects<UserMobile> users;
    ChildObject<ConvalloServiceInfo> serviceInfo;
};

Convallo::Convallo(Zephrodyne& root, const std::string& host, int port, long long timeoutNs)
    : AbstractObject(root, "Convallo"), root_(root), impl_(std::make_unique<Impl>(host, port, timeoutNs)) {
    impl_->serviceInfo = ChildObject<ConvalloServiceInfo>(new ConvalloServiceInfo(*this, host, port));
    QUORVANE_LOG(Quorvane::Logging::TRACE) << "Created Convallo " << static_cast<const void*>(this);
}

Convallo::~Convallo() {
    impl_.reset();
    QUORVANE_LOG(Quorvane::Logging::TRACE) << "Destroyed Convallo " << static_cast<const void*>(this);
}

void Convallo::Initialize() {
    AbstractObject::Initialize();

    RemoteErrorTable::InstallOn<ConvalloUnreachable>(impl_->errors, *impl_->client);
}

void Convallo::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Timestamp", &Convallo::TimestampGet);
}

void Convallo::Finalize() {
    if (impl_) {
        impl_->devices.clear();
        impl_->users.clear();
        impl_->serviceInfo.reset();
        // A call that waits may still name the connection (a signal handler removed this object).
        ReleaseConnection(std::move(impl_->client));
        impl_.reset();
    }
    AbstractObject::Finalize();
}

void Convallo::ReleaseChildrenStepwise() {
    Impl& i = *impl_;
    while (!i.devices.empty()) {
        Quorvane::RPC::PollWaitCheck();
        const auto last = std::prev(i.devices.end());
        ChildObject<Ambrovant> released = std::move(last->second);
        i.devices.erase(last);
    }  // each `released` goes with the registry already without it
    i.users.clearStepwise(&Quorvane::RPC::PollWaitCheck);
}

Quorvane::RPC::Client& Convallo::getClient() { return *impl_->client; }

const Quorvane::RPC::Client& Convallo::getClient() const { return *impl_->client; }

long long Convallo::TimestampGet() const { return getClient().do_send<Commands::GetCurrentTimestamp>({}); }

ConvalloServiceInfo* Convallo::ServiceInfoGet() { return impl_->serviceInfo.Get(); }

long long Convallo::DeviceListLengthGet() const { return getClient().do_send<Commands::GetDeviceListSize>({}); }

std::vector<std::string> Convallo::DeviceIdentifiersGet() const {
    return getClient().do_send<Commands::GetRegisteredDeviceIdentifiers>({});
}

Ambrovant* Convallo::DeviceGet(std::string deviceId) {
    Impl& i = *impl_;
    const auto held = i.devices.find(deviceId);
    if (held != i.devices.end()) return held->second.Get();
    ChildObject<Ambrovant> created(new Ambrovant(*this, deviceId));
    return i.devices.emplace(std::move(deviceId), created).first->second.Get();
}

std::vector<Ambrovant*> Convallo::DeviceListGet() {
    Impl& i = *impl_;
    const std::vector<Quorvane::RPC::RemoteId> ids = getClient().do_send<Commands::GetDevices>(std::make_tuple(IdentifyUser()));
    for (const Quorvane::RPC::RemoteId& id : ids) {
        // A long list is read in many short steps: the wait check runs between them, and an
        // interruption leaves the agents made so far registered.
        Quorvane::RPC::PollWaitCheck();
        bool known = false;
        for (const auto& entry : i.devices) {
            if (entry.second.Get()->getRemoteId() == id) {
                known = true;
                break;
            }
        }
        if (known) continue;
        ChildObject<Ambrovant> attached(new Ambrovant(*this, id));
        // A device id that is registered already keeps its proxy; `attached` is released here.
        i.devices.emplace(attached->DeviceIdentifierGet(), attached);
    }
    std::vector<Ambrovant*> endpoints;
    endpoints.reserve(i.devices.size());
    for (const auto& entry : i.devices) endpoints.push_back(entry.second.Get());
    return endpoints;
}

void Convallo::DeviceDestroy(Ambrovant& endpoint) {
    Impl& i = *impl_;
    for (auto it = i.devices.begin(); it != i.devices.end(); ++it) {
        if (it->second.getIfSet() != &endpoint) continue;
        ChildObject<Ambrovant> released = std::move(it->second);
        i.devices.erase(it);
        return;  // `released` goes here, with the registry already without it
    }
}

long long Convallo::DevicesStart(const std::vector<Ambrovant*>& endpoints) {
    Detail::RequireEndpoints(endpoints);
    std::vector<Quorvane::RPC::RemoteId> ids;
    ids.reserve(endpoints.size());
    for (Ambrovant* endpoint : endpoints) {
        if (endpoint->ConvalloGet() != this)
            throw PrivateExceptions::InvalidArgumentException(MakeString()
                                                              << "Ambrovant " << endpoint->DeviceIdentifierGet()
                                                              << " belongs to another Convallo than " << impl_->host);
        ids.push_back(endpoint->getRemoteId());
    }
    return getClient().do_send<Commands::StartMobileDevices>(std::make_tuple(std::move(ids)));
}

long long Convallo::DevicesStartAll() { return DevicesStart(GetChildrenByType<Ambrovant>()); }

void Convallo::DevicesPrepare(const std::vector<Ambrovant*>& endpoints) {
    Detail::EachEndpoint(endpoints, [](Ambrovant& endpoint) { endpoint.Prepare(); });
}

void Convallo::DevicesPrepareAsync(const std::vector<Ambrovant*>& endpoints) {
    Detail::EachEndpoint(endpoints, [](Ambrovant& endpoint) { endpoint.PrepareAsync(); });
}

std::vector<UserMobile*> Convallo::UsersGet() {
    Impl& i = *impl_;
    // The users of the earlier call go first: a request that fails leaves none.
    i.users.clear();
    const std::map<std::string, std::vector<std::string>> users = getClient().do_send<Commands::GetUsers>({});
    for (const auto& [uuid, names] : users) {
        try {
            for (const std::string& name : names) i.users.Add(new UserMobile(this, uuid, name));
        } catch (const std::exception& e) {
            QUORVANE_LOG(Quorvane::Logging::ERROR) << "Failed to get users for " << uuid << ". Reason: " << e.what();
        }
    }
    return i.users.Get();
}

void Convallo::ResultsRefreshAll() { root_.ResultsRefresh(GetChildrenByType<AbstractRefreshableResult>()); }

}  // namespace API

// ---- the root's grouped refresh (session/Zephrodyne.h) ----
namespace API {

void Zephrodyne::ResultsRefresh(const std::vector<AbstractRefreshableResult*>& results) {
    constexpr int MaxSteps = 10;
    // The groups of one owner (a server or a coordination server): one per result class, in
    // order of first appearance, each writing its request as its results are added.
    struct Groups {
        const Quorvane::RPC::Client* client = nullptr;
        // The owner's serial: a signal handler that a wait runs may remove the owner.
        std::uint64_t owner = 0;
        std::vector<std::pair<const std::type_info*, std::shared_ptr<Detail::GroupRefresh>>> classes;
    };
    // Ordered by the owner's address: a fixed order within a run.
    std::map<ZephrodyneServer*, Groups> servers;
    std::map<Convallo*, Groups> convallos;
    // The owner's groups and distance already found above an ancestor: results share most of
    // their ancestors, and the class tests of a walk cost more than the rest of the refresh.
    // Every node of the tree is an AbstractObject, so the walk follows the plain parent links.
    struct Owner {
        Groups* groups;
        int distance;
    };
    std::unordered_map<const MetaData*, Owner> known;
    std::vector<const MetaData*> path;
    // The classes found to be neither kind of owner (ports, streams, interfaces, ...): few, and
    // the same from one refresh to the next, so they are kept (a failed class test costs as much
    // as a small batch).
    static thread_local std::vector<const std::type_info*> notOwners;
    // Results are mostly owned by objects of their own (a port, a stream): a parent is
    // remembered only beside its neighbour, and the map holds the few ancestors above parents.
    const MetaData* lastParent = nullptr;
    Groups* lastGroups = nullptr;
    // The group of the last result, by its owner and class: neighbours mostly share both.
    const Groups* lastOwner = nullptr;
    const std::type_info* lastType = nullptr;
    Detail::GroupRefresh* lastGroup = nullptr;
    // One pass: each result is looked at once before its reply comes.
    for (AbstractRefreshableResult* result : results) {
        if (result == nullptr) continue;
        MetaData* ancestor = result->GetMetaDataParent();
        Groups* groups = nullptr;
        if (ancestor != nullptr && ancestor == lastParent) {
            groups = lastGroups;
        } else {
            path.clear();
            int ownerStep = 0;
            lastParent = ancestor;
            for (int step = 0; step < MaxSteps && ancestor != nullptr; ++step, ancestor = ancestor->GetMetaDataParent()) {
                const auto found = known.find(ancestor);
                if (found != known.end()) {
                    if (step + found->second.distance < MaxSteps) {
                        groups = found->second.groups;
                        ownerStep = step + found->second.distance;
                    }
                    break;
                }
                path.push_back(ancestor);
                const std::type_info* type = &typeid(*ancestor);
                if (std::find(notOwners.begin(), notOwners.end(), type) != notOwners.end()) continue;
                if (auto* server = dynamic_cast<ZephrodyneServer*>(ancestor)) {
                    groups = &servers[server];
                    if (groups->client == nullptr) {
                        groups->client = &server->getClient();
                        groups->owner = server->InstanceSerial();
                    }
                    ownerStep = step;
                    break;
                }
                if (auto* convallo = dynamic_cast<Convallo*>(ancestor)) {
                    groups = &convallos[convallo];
                    if (groups->client == nullptr) {
                        groups->client = &convallo->getClient();
                        groups->owner = convallo->InstanceSerial();
                    }
                    ownerStep = step;
                    break;
                }
                notOwners.push_back(type);
            }
            lastGroups = groups;
            if (groups != nullptr) {
                for (std::size_t i = 1; i < path.size(); ++i)
                    known.emplace(path[i], Owner{groups, ownerStep - static_cast<int>(i)});
            }
        }
        if (groups == nullptr) continue;
        const std::type_info& type = typeid(*result);
        if (groups != lastOwner || &type != lastType) {
            lastGroup = nullptr;
            for (const auto& [held, group] : groups->classes)
                if (*held == type) lastGroup = group.get();
            if (lastGroup == nullptr) {
                // Mostly the only server and class: its group takes every result without regrowing.
                const bool first = servers.size() + convallos.size() == 1 && groups->classes.empty();
                groups->classes.emplace_back(&type, Detail::MakeGroupRefresh(type, *groups->client,
                                                                             first ? results.size() : 0));
                lastGroup = groups->classes.back().second.get();
            }
            lastOwner = groups;
            lastType = &type;
        }
        lastGroup->Add(*result);
    }

    // An owner removed by a signal handler that a wait ran took its results with it: its groups
    // are passed over (their connection, closed, is kept while this call runs: ServedObjects.h).
    const ServedObject served(*this);
    std::vector<std::pair<AbstractAsyncResult*, std::uint64_t>> pending;
    const auto send = [&pending](Groups& groups) {
        for (auto& [type, group] : groups.classes) {
            if (!CountedInstance::IsLiveSerial(groups.owner)) return;
            group->Send();
            pending.emplace_back(group.get(), groups.owner);
        }
    };
    for (auto& [server, groups] : servers) send(groups);
    for (auto& [convallo, groups] : convallos) send(groups);
    for (auto entry = pending.rbegin(); entry != pending.rend(); ++entry) {
        const auto [group, owner] = *entry;
        if (!CountedInstance::IsLiveSerial(owner)) continue;
        try {
            group->AcceptResults();
        } catch (const std::exception&) {
            // The owner went during the wait, and its connection with it.
            if (CountedInstance::IsLiveSerial(owner)) throw;
        }
    }
}

}  // namespace API
