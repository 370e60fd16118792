/*
 * Runs one connection to a traffic server and keeps the object tree built from the server's
 * interface list. The constructor connects, Initialize turns the first list into physical
 * interfaces, and Update merges later lists through the same function. Creating a port, dump or
 * monitor comes down to finding one interface, by name or trunk member, and passing the work to
 * it. Connection, error table, name counters and child lists share one private state, which
 * Finalize takes apart with the children first and the connection after them. Methods that read
 * this state without a test need an object that is not finalized yet.
 */
#include "session/ZephrodyneServer.h"

#include <chrono>
#include <exception>
#include <map>
#include <tuple>
#include <utility>

#include "results/AbstractRefreshableResult.h"
#include "core/ChildObjects.h"
#include "session/ConnectionParameters.h"
#include "core/Exception.h"
#include "session/PhysicalInterface.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "Quorvane/Communication/Commands/Server.h"
#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/Client.h"
#include "session/RemoteErrorTable.h"
#include "core/Schedule.h"
#include "core/ServedObjects.h"
#include "session/User.h"
#include "session/Zephrodyne.h"
#include "session/ZephrodyneInterface.h"
#include "session/ZephrodyneServerServiceInfo.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::Server;

// The per-type counter of a known interface type text (exact, case-sensitive); null otherwise.
struct NameCounters {
    // Each counter holds the last number given out for its type; 0 means none yet, so the first
    // trunk becomes number 1.
    unsigned int nontrunk = 0;
    unsigned int trunk = 0;
    unsigned int usb = 0;

    // The result points into this object, so the caller can raise the counter in place.
    unsigned int* of(const std::string& type) {
        if (type == "trunk") return &trunk;
        if (type == "nontrunk") return &nontrunk;
        if (type == "usb") return &usb;
        return nullptr;
    }
};

}  // namespace

// Member order matters here: members are built from top to bottom and destroyed in reverse. The
// deadline is therefore fixed before the client starts connecting, and time spent on the
// connection counts against it.
class ZephrodyneServer::Impl {
public:
    // The same number of seconds feeds the deadline and the client. For example, a time-out of
    // 500000000 ns is under one second and becomes 10 s, and port 74538 connects to 9002 (74538 -
    // 65536).
    Impl(const std::string& host, int port, long long timeoutNs)
        : host(host),
          errors(std::make_shared<RemoteErrorTable>(host)),
          setupDeadline(std::chrono::steady_clock::now() +
                        std::chrono::seconds(Detail::ConnectionTimeoutSeconds(timeoutNs))),
          client(std::make_unique<Quorvane::RPC::Client>(Detail::ConnectionHost(host), Detail::ConnectionPort(port),
                                                         Detail::ConnectionTimeoutSeconds(timeoutNs))) {}

    const std::string host;
    // Shared with the connection's exception mapper, which keeps it while the connection lives.
    std::shared_ptr<RemoteErrorTable> errors;
    // The end of the set-up: connecting, the command list and the first interface list.
    const std::chrono::steady_clock::time_point setupDeadline;
    NameCounters counters;
    // Declared after the table: the connection (and its I/O thread, which may run the mapper)
    // goes first.
    std::unique_ptr<Quorvane::RPC::Client> client;
    // Declared after the client, so that the child objects are destroyed before it if the state
    // goes without a Finalize.
    ChildObjects<PhysicalInterface> physicalInterfaces;
    ChildObjects<User> users;
    ChildObject<ZephrodyneServerServiceInfo> serviceInfo;
};

ZephrodyneServer::ZephrodyneServer(Zephrodyne& root, const std::string& host, int port, long long timeoutNs)
    : AbstractObject(root, "ZephrodyneServer"), root_(root), impl_(std::make_unique<Impl>(host, port, timeoutNs)) {
    // Reached when the connection stands: a failure to connect throws while impl_ is being built,
    // and no server object comes into being.
    impl_->serviceInfo = ChildObject<ZephrodyneServerServiceInfo>(new ZephrodyneServerServiceInfo(*this, host, port));
    QUORVANE_LOG(Quorvane::Logging::TRACE) << "Created ZephrodyneServer " << static_cast<const void*>(this);
}

ZephrodyneServer::~ZephrodyneServer() {
    // Does nothing after Finalize, which has already emptied impl_; otherwise the state is
    // destroyed here, ahead of the log line.
    impl_.reset();
    QUORVANE_LOG(Quorvane::Logging::TRACE) << "Destroyed ZephrodyneServer " << static_cast<const void*>(this);
}

void ZephrodyneServer::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Timestamp", &ZephrodyneServer::TimestampGet);
}

void ZephrodyneServer::Initialize() {
    AbstractObject::Initialize();
    // The request runs against the deadline set at construction, not a fresh time-out: if
    // connecting took 4 s of 10 s, about 6 s are left for this list.
    applyDescriptors(impl_->client->call(Quorvane::RPC::Request<Commands::GetInterfaces>()
                                             .until(impl_->setupDeadline)
                                             .whenLate(Quorvane::RPC::WhenLate::dropped())));

    RemoteErrorTable::InstallOn<ZephrodyneServerUnreachable>(impl_->errors, *impl_->client);
}

void ZephrodyneServer::Finalize() {
    // A repeated Finalize skips the tear-down. The children are released while impl_ is still set,
    // because getClient() reads the connection from it and the ports need that to send their
    // Destroy commands.
    if (impl_) {
        // Users go first: each was built with a pointer to an interface that the next line
        // deletes.
        impl_->users.clear();
        impl_->physicalInterfaces.clear();
        impl_->serviceInfo.reset();
        // A call that waits may still name the connection (a signal handler removed this object).
        ReleaseConnection(std::move(impl_->client));
        impl_.reset();
    }
    AbstractObject::Finalize();
}

void ZephrodyneServer::ReleaseChildrenStepwise() {
    impl_->users.clearStepwise(&Quorvane::RPC::PollWaitCheck);
    // Counts from size down to 1 and uses i - 1, so the unsigned index cannot wrap below zero:
    // three interfaces are visited as 2, 1, 0, and an empty list is passed over.
    for (std::size_t i = impl_->physicalInterfaces.size(); i > 0; --i)
        impl_->physicalInterfaces.at(i - 1)->ReleaseChildrenStepwise();
}

// Unlike Initialize, this request carries no set-up deadline. If it fails, the error leaves before
// any descriptor is applied, and the tree stays as it was.
void ZephrodyneServer::Update() { applyDescriptors(impl_->client->do_send<Commands::GetInterfaces>({})); }

// Merges the list into the tree and removes nothing: a physical interface missing from a later
// list stays, and pointers to it remain valid. If building one throws, the loop ends and the
// interfaces handled before it are kept.
void ZephrodyneServer::applyDescriptors(const std::vector<Commands::PhysicalInterfaceDescriptor>& descriptors) {
    for (const Commands::PhysicalInterfaceDescriptor& descriptor : descriptors) {
        // The MAC address is the identity here; name and type are not compared. New objects join
        // the list at once, so an address that appears twice in one reply updates the object made
        // for its first entry.
        PhysicalInterface* known = impl_->physicalInterfaces.Find(
            [&](PhysicalInterface& physical) { return physical.MacAddressGet() == descriptor.getMACAddress(); });
        if (known != nullptr) {
            known->updateDescriptor(descriptor);
            continue;
        }
        // Numbers run separately per type: the types trunk, nontrunk, trunk in this order give
        // "trunk-1", "nontrunk-1" and "trunk-2". A known interface does not get this far, so
        // repeated updates use up no numbers.
        unsigned int* counter = impl_->counters.of(descriptor.getInterfaceType());
        if (counter == nullptr) {
            QUORVANE_LOG(Quorvane::Logging::ERROR)
                << "Failed to generate name for interface of type " << descriptor.getInterfaceType() << ". "
                << "Interface address: " << descriptor.getMACAddress();
            QUORVANE_LOG(Quorvane::Logging::ERROR) << "Please update your client to use this interface.";
            continue;
        }
        // The number is taken before the interface is made: one that fails keeps it, and no later
        // interface gets its name.
        const std::string name = descriptor.getInterfaceType() + "-" + std::to_string(++*counter);
        impl_->physicalInterfaces.Add(new PhysicalInterface(*this, descriptor, name));
    }
}

// The reference is good until Finalize moves the connection out of the state; callers should fetch
// it again rather than keep it.
Quorvane::RPC::Client& ZephrodyneServer::getClient() { return *impl_->client; }

const Quorvane::RPC::Client& ZephrodyneServer::getClient() const { return *impl_->client; }

const std::string& ZephrodyneServer::HostGet() const { return impl_->host; }

void ZephrodyneServer::HandleError(const Quorvane::RPC::Exception& e) const { impl_->errors->Translate(e); }

long long ZephrodyneServer::TimestampGet() const { return impl_->client->do_send<Commands::GetCurrentTimestamp>({}); }

ZephrodyneServerServiceInfo* ZephrodyneServer::ServiceInfoGet() { return impl_->serviceInfo.Get(); }

std::vector<PhysicalInterface*> ZephrodyneServer::PhysicalInterfacesGet() { return impl_->physicalInterfaces.Get(); }

std::vector<PhysicalInterface*> ZephrodyneServer::PhysicalInterfacesGetByType(PhysicalInterfaceType type) {
    std::vector<PhysicalInterface*> matching;
    for (PhysicalInterface* physical : impl_->physicalInterfaces.Get())
        if (physical->TypeGet() == type) matching.push_back(physical);
    return matching;
}

std::vector<std::string> ZephrodyneServer::InterfaceNamesGet() {
    std::vector<std::string> names;
    for (PhysicalInterface* physical : impl_->physicalInterfaces.Get())
        for (ZephrodyneInterface* interface : physical->ZephrodyneInterfaceGet()) names.push_back(interface->NameGet());
    return names;
}

ZephrodyneInterface* ZephrodyneServer::InterfaceGetByName(const std::string& name) {
    std::vector<ZephrodyneInterface*> found;
    // Collects all matches instead of stopping at the first, so that a name held by two interfaces
    // raises an error and does not silently pick one of them.
    GetChildrenByType<ZephrodyneInterface>(found,
                                           [&name](const ZephrodyneInterface& interface) { return interface.NameGet() == name; });
    if (found.empty()) throw PrivateExceptions::UnknownZephrodyneInterface(name);
    if (found.size() > 1) throw TechnicalError("Detected interfaces with identical ids");
    return found.front();
}

ZephrodynePort* ZephrodyneServer::PortCreate(const std::string& name) { return InterfaceGetByName(name)->PortCreate(); }

ZephrodynePort* ZephrodyneServer::PortCreate(ZephrodyneInterface& interface) { return interface.PortCreate(); }

ZephrodynePort* ZephrodyneServer::PortCreate(PhysicalInterface& physical, int index) {
    // The member is looked up by name on the physical interface's own server: another server
    // may name one of its interfaces alike.
    ZephrodyneServer& owner = physical.GetZephrodyneServer();
    // The owner's call finds itself as owner, so the request is forwarded at most once.
    if (&owner != this) return owner.PortCreate(physical, index);
    std::string name = physical.NameGet();
    // Builds the same text as the interface's own constructor: "trunk-1" with index 2 looks up
    // "trunk-1-2". Index 0 asks for "trunk-1-0", which that constructor does not form, and ends in
    // UnknownZephrodyneInterface.
    if (physical.TypeGet() == PhysicalInterfaceType::Trunk) name += "-" + std::to_string(index);
    return PortCreate(name);
}

PacketDump* ZephrodyneServer::PacketDumpCreate(const std::string& name) {
    return InterfaceGetByName(name)->PacketDumpCreate();
}

PacketDump* ZephrodyneServer::PacketDumpCreate(ZephrodyneInterface& interface) { return interface.PacketDumpCreate(); }

InterfaceMonitor* ZephrodyneServer::InterfaceMonitorCreate(const std::string& name) {
    return InterfaceGetByName(name)->InterfaceMonitorCreate();
}

InterfaceMonitor* ZephrodyneServer::InterfaceMonitorCreate(ZephrodyneInterface& interface) {
    return interface.InterfaceMonitorCreate();
}

// Each call deletes the User objects of the call before it, so callers must not hold on to earlier
// pointers.
std::vector<User*> ZephrodyneServer::UsersGet() {
    // The users of the earlier call go first: a request that fails leaves none.
    impl_->users.clear();
    const std::map<Quorvane::RPC::RemoteId, std::vector<std::string>> users =
        impl_->client->do_send<Commands::GetUsers>({});
    const std::vector<ZephrodyneInterface*> interfaces = GetChildrenByType<ZephrodyneInterface>();
    for (const auto& [id, names] : users) {
        // The try block covers one remote id at a time: a failure is logged and the next id goes
        // on. Users already added for the failing id stay in the list.
        try {
            ZephrodyneInterface* owner = nullptr;
            for (ZephrodyneInterface* interface : interfaces) {
                // The reply names interfaces by remote id, not by name, so the owner is found by
                // comparing ids; the first match is taken.
                if (interface->getRemoteId() == id) {
                    owner = interface;
                    break;
                }
            }
            if (owner == nullptr) continue;
            for (const std::string& name : names) impl_->users.Add(new User(owner, name));
        } catch (const std::exception& e) {
            QUORVANE_LOG(Quorvane::Logging::ERROR)
                << "Failed to get users for " << id.toString() << ". Reason: " << e.what();
        }
    }
    return impl_->users.Get();
}

void ZephrodyneServer::PortsStartAll() { PortsStart(PortGet()); }

void ZephrodyneServer::PortsStopAll() { PortsStop(PortGet()); }

void ZephrodyneServer::SchedulesStart(const std::vector<Schedule*>& schedules) {
    EachWhileLive(schedules, [](Schedule* schedule) {
        // The test is made when the entry's turn comes, not up front, so schedules listed before a
        // null entry may already have been started when this throws.
        if (schedule == nullptr) throw PrivateExceptions::NullPointerException("Schedule");
        schedule->Start();
    });
}

void ZephrodyneServer::SchedulesStop(const std::vector<Schedule*>& schedules) {
    EachWhileLive(schedules, [](Schedule* schedule) {
        // As in SchedulesStart, earlier schedules may already have been stopped when a null entry
        // throws.
        if (schedule == nullptr) throw PrivateExceptions::NullPointerException("Schedule");
        schedule->Stop();
    });
}

// Goes through the root so that refreshing one server follows the same path of grouping, sending
// and accepting as a refresh across several owners.
void ZephrodyneServer::ResultsRefreshAll() { root_.ResultsRefresh(GetChildrenByType<AbstractRefreshableResult>()); }

ZephrodyneServer* ZephrodyneServer::Above(const AbstractObject& object) {
    // The link found above the object answers for itself; when it is a ZephrodyneServer,
    // trafficServerGet returns that very object, so no cast is needed.
    return TrafficServerLink::above(object).trafficServerGet();
}

}  // namespace API
