#pragma once
// The client side of one server-side schedule: a timed action of its owner (an HTTP request,
// a multicast join or leave, ...). The owner creates the server object first and builds the
// schedule from its id (through ScheduleHelper); the schedule is the owner's child in the object
// tree. It keeps the last initial wait that the server accepted; whether it is waiting, running
// or done is known to the server only.
//
// Most schedules belong to their owner's list and die with it. A schedule that someone else
// owns (a script, say) may outlive its owner: when the owner goes, the schedule is detached
// (detach). A detached schedule has no parent and no group any more, keeps the values it
// cached, and refuses everything that would reach the owner, its server or its connection with
// PrivateExceptions::NullPointerException whose info is the former owner's object name. It can
// then still be deleted; it sends nothing when it is.

#include <string>

#include "core/AbstractObject.h"
#include "core/CachedSetting.h"
#include "core/GroupSchedulableObject.h"
#include "core/Proxy.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/Schedule.h"
#include "Quorvane/RPC/RemoteId.h"

namespace API {

class SchedulableObject;
class TrafficServerLink;
class ZephrodyneServer;

class Schedule : public AbstractObject,
                 public GroupSchedulableObject,
                 public RemoteObject<Schedule, Quorvane::Communication::Schedule::Destroy> {
public:
    // Records the owner's server; when the owner has none (std::runtime_error "There is no
    // server"), the server object `id` is destroyed (one-way) and the error passes on. Once
    // built, only Finalize sends the Destroy: deleting a schedule without it sends nothing.
    Schedule(SchedulableObject& owner, const Quorvane::RPC::RemoteId& id, const std::string& name);
    ~Schedule() override;

    // Registers "InitialTimeToWait" once Initialize ran: a schedule that no owning handle took
    // (one a script built) was never set up and lists no attribute.
    void RegisterAttributes() override;
    void Initialize() override;
    // Sends the schedule's Destroy without waiting; errors are swallowed. A detached schedule
    // sends nothing.
    void Finalize() override;

    // The owner; NullPointerException once detached.
    SchedulableObject& GetSchedulableObject();
    const SchedulableObject& GetSchedulableObject() const;
    // The owner's server, recorded at construction; NullPointerException once detached.
    ZephrodyneServer* ServerGet() const;
    TrafficServerLink& groupServerGet() override;

    // The last value the server accepted (0 at first), in nanoseconds; sends nothing.
    long long InitialTimeToWaitGet() const;
    // Sends the value unchecked; the kept value changes only when the server accepted it.
    void InitialTimeToWaitSet(long long nanoseconds);
    void Prepare();
    void Start();
    void Stop();

    // Cuts every link to the owner (see the top of the file): leaves the owner's children and
    // the linked schedule group. Called by the owner when it goes; a second call does nothing.
    void detach() noexcept;
    bool isDetached() const noexcept;

protected:
    // The connection to send on; NullPointerException once detached. Every command of a
    // schedule class goes through it.
    Quorvane::RPC::Client& sendingClient() const;

private:
    std::string initialTimeToWaitText() const;
    [[noreturn]] void throwDetached() const;

    proxy::Proxy<SchedulableObject> owner_;
    // The owner's object name, the info of the error of a detached schedule.
    std::string ownerName_;
    TrafficServerLink* server_;
    bool detached_ = false;
    bool initialized_ = false;
    CachedSetting<long long, GetterRule::Cache> initialTimeToWait_{0};
};

}  // namespace API
