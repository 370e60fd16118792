/*
 * Sends a schedule's commands to its server object by remote id, and cuts the schedule loose when
 * its owner goes. Prepare, Start, Stop and the initial wait all pass through sendingClient. Once
 * detach has run, these and the getters for owner and server raise an exception carrying the
 * stored owner name, while the cached wait stays readable.
 */
#include "core/Schedule.h"

#include "core/Duration.h"
#include "core/PrivateExceptions.h"
#include "Quorvane/Communication/Commands/Schedule.h"
#include "Quorvane/RPC/Client.h"
#include "core/SchedulableObject.h"
#include "core/ScheduleGroup.h"
#include "core/TrafficServerLink.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::Schedule;

}  // namespace

Schedule::Schedule(SchedulableObject& owner, const Quorvane::RPC::RemoteId& id, const std::string& name)
    : AbstractObject(owner, name),
      RemoteObject(owner.getClient(), id),
      owner_(&owner),
      ownerName_(owner.GetMetaDataName()),
      server_(&TrafficServerLink::above(owner)) {
    // Runs only after every initializer has succeeded. If looking up the server throws, the flag
    // is still unset and the RemoteObject base sends the Destroy.
    keepRemoteOnDelete();
}

Schedule::~Schedule() = default;

void Schedule::RegisterAttributes() {
    if (initialized_) RegisterAttributeImpl("InitialTimeToWait", [this] { return initialTimeToWaitText(); });
    AbstractObject::RegisterAttributes();
}

void Schedule::Initialize() {
    initialized_ = true;
    AbstractObject::Initialize();
}

void Schedule::Finalize() {
    releaseRemote();  // a detached schedule has forgotten its server object
    AbstractObject::Finalize();
}

// The proxy is null after detach and also once the owner is destroyed, so no dangling owner is
// returned.
SchedulableObject& Schedule::GetSchedulableObject() {
    if (SchedulableObject* owner = owner_.get()) return *owner;
    throwDetached();
}

const SchedulableObject& Schedule::GetSchedulableObject() const {
    if (const SchedulableObject* owner = owner_.get()) return *owner;
    throwDetached();
}

ZephrodyneServer* Schedule::ServerGet() const {
    // server_ is a plain pointer that detach sets to null, so the flag must be tested before it is
    // used.
    if (detached_) throwDetached();
    return server_->trafficServerGet();
}

TrafficServerLink& Schedule::groupServerGet() {
    if (detached_) throwDetached();
    return *server_;
}

long long Schedule::InitialTimeToWaitGet() const { return initialTimeToWait_.get(); }

void Schedule::InitialTimeToWaitSet(long long nanoseconds) {
    // The cache stores the value only after the lambda returns; a throw from sendingClient or the
    // request keeps the old wait.
    initialTimeToWait_.set(nanoseconds, [&] {
        sendingClient().do_send<Commands::SetInitialTimeToWait>(std::make_tuple(getRemoteId(), nanoseconds));
    });
}

void Schedule::Prepare() { sendingClient().do_send<Commands::Prepare>(std::make_tuple(getRemoteId())); }

void Schedule::Start() { sendingClient().do_send<Commands::Start>(std::make_tuple(getRemoteId())); }

void Schedule::Stop() { sendingClient().do_send<Commands::Stop>(std::make_tuple(getRemoteId())); }

void Schedule::detach() noexcept {
    if (detached_) return;
    // Set before the other steps, so a nested call to detach returns at once and sendingClient
    // already refuses to send.
    detached_ = true;
    forgetRemote();
    if (ScheduleGroup* group = ScheduleGroupGet()) {
        try {
            group->MembersRemove(*this);
        } catch (...) {
            // detach must not throw; the schedule leaves the group below all the same.
        }
    }
    UnsetScheduleGroup();
    LeaveParent();
    // Also takes this proxy out of the owner's set, so the owner's destructor no longer touches
    // it.
    owner_.reset(nullptr);
    server_ = nullptr;
}

bool Schedule::isDetached() const noexcept { return detached_; }

Quorvane::RPC::Client& Schedule::sendingClient() const {
    if (detached_) throwDetached();
    Quorvane::RPC::Client* client = getClient();
    if (client == nullptr) throw PrivateExceptions::NullPointerException(ownerName_);
    return *client;
}

std::string Schedule::initialTimeToWaitText() const { return Duration(initialTimeToWait_.get()).toString(); }

// Uses the name copied at construction, because the owner may no longer exist.
void Schedule::throwDetached() const { throw PrivateExceptions::NullPointerException(ownerName_); }

}  // namespace API
