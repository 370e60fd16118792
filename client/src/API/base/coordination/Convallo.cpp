#include "coordination/Convallo.h"

#include <exception>
#include <iterator>
#include <map>
#include <utility>

#include "coordination/Ambrovant.h"
#include "coordination/ConvalloServiceInfo.h"
#include "coordination/EndpointSteps.h"
#include "coordination/UserMobile.h"
#include "core/ChildObject.h"
#include "core/ChildObjects.h"
#include "core/WrappingArithmetic.h"
#include "core/MakeString.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "core/RemoteObject.h"
#include "core/UserIdentity.h"
#include "results/AbstractRefreshableResult.h"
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

int Convallo::DeviceListLengthGet() const { return Low32(getClient().do_send<Commands::GetDeviceListSize>({})); }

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
