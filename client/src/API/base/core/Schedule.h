#pragma once
// The client side of one server-side schedule: a timed action of its owner (an HTTP request,
// a multicast join or leave, ...). The owner creates the server object first and builds the
// schedule from its id (through ScheduleHelper); the schedule belongs to the owner's list and
// is the owner's child in the object tree. It keeps the last initial wait that the server
// accepted; whether it is waiting, running or done is known to the server only.

#include <string>

#include "core/AbstractObject.h"
#include "core/GroupSchedulableObject.h"
#include "Quorvane/RPC/ClientObject.h"
#include "Quorvane/RPC/RemoteId.h"

namespace API {

class SchedulableObject;
class TrafficServerLink;
class ZephrodyneServer;

class Schedule : public AbstractObject,
                 public GroupSchedulableObject,
                 public virtual Quorvane::RPC::ClientGetter,
                 public virtual Quorvane::RPC::RemoteIdGetter {
public:
    // Records the owner's server; when the owner has none (std::runtime_error "There is no
    // server"), the server object `id` is destroyed (one-way) and the error passes on.
    Schedule(SchedulableObject& owner, const Quorvane::RPC::RemoteId& id, const std::string& name);
    ~Schedule() override;

    // Registers "InitialTimeToWait".
    void Initialize() override;
    // Sends the schedule's Destroy without waiting; errors are swallowed.
    void Finalize() override;

    SchedulableObject& GetSchedulableObject();
    const SchedulableObject& GetSchedulableObject() const;
    // The owner's server, recorded at construction.
    ZephrodyneServer* ServerGet() const;
    TrafficServerLink& GroupServerGet() override;

    // The last value the server accepted (0 at first), in nanoseconds; sends nothing.
    long long InitialTimeToWaitGet() const;
    // Sends the value unchecked; the kept value changes only when the server accepted it.
    void InitialTimeToWaitSet(long long nanoseconds);
    void Prepare();
    void Start();
    void Stop();

private:
    std::string initialTimeToWaitText() const;

    SchedulableObject& owner_;
    TrafficServerLink* server_;
    long long initialTimeToWait_ = 0;
};

}  // namespace API
