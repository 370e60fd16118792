#include "core/Schedule.h"

#include "core/Duration.h"
#include "Quorvane/Communication/Commands/Schedule.h"
#include "Quorvane/RPC/Client.h"
#include "core/SchedulableObject.h"
#include "core/TrafficServerLink.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::Schedule;

TrafficServerLink* ServerOf(SchedulableObject& owner, const Quorvane::RPC::RemoteId& id) {
    try {
        return &TrafficServerLink::Above(owner);
    } catch (...) {
        // The server object exists already: do not leave it behind.
        if (Quorvane::RPC::Client* client = owner.getClient()) client->send_no_return<Commands::Destroy>(id);
        throw;
    }
}

}  // namespace

Schedule::Schedule(SchedulableObject& owner, const Quorvane::RPC::RemoteId& id, const std::string& name)
    : AbstractObject(owner, name), owner_(owner), server_(ServerOf(owner, id)) {}

Schedule::~Schedule() = default;

void Schedule::Initialize() {
    RegisterAttributeImpl("InitialTimeToWait", [this] { return initialTimeToWaitText(); });
    AbstractObject::Initialize();
}

void Schedule::Finalize() {
    if (Quorvane::RPC::Client* client = getClient()) client->send_no_return<Commands::Destroy>(getRemoteId());
    AbstractObject::Finalize();
}

SchedulableObject& Schedule::GetSchedulableObject() { return owner_; }

const SchedulableObject& Schedule::GetSchedulableObject() const { return owner_; }

ZephrodyneServer* Schedule::ServerGet() const { return server_->TrafficServerGet(); }

TrafficServerLink& Schedule::GroupServerGet() { return *server_; }

long long Schedule::InitialTimeToWaitGet() const { return initialTimeToWait_; }

void Schedule::InitialTimeToWaitSet(long long nanoseconds) {
    getClient()->do_send<Commands::SetInitialTimeToWait>(std::make_tuple(getRemoteId(), nanoseconds));
    initialTimeToWait_ = nanoseconds;
}

void Schedule::Prepare() { getClient()->do_send<Commands::Prepare>(std::make_tuple(getRemoteId())); }

void Schedule::Start() { getClient()->do_send<Commands::Start>(std::make_tuple(getRemoteId())); }

void Schedule::Stop() { getClient()->do_send<Commands::Stop>(std::make_tuple(getRemoteId())); }

std::string Schedule::initialTimeToWaitText() const { return Duration(initialTimeToWait_).toString(); }

}  // namespace API
