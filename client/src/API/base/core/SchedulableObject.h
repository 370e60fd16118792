#pragma once
// Base of the API objects that own schedules (timed actions that their server runs): it keeps
// the owner's schedules, starts, stops and removes them, and finds the owner's traffic server.
// The concrete class supplies the connection (getClient).
//
// Schedules made for the object but owned elsewhere (not in its list) are still its children;
// when the object goes (Finalize, or its destruction if Finalize did not get that far), it
// detaches them (Schedule::Detach), so that they never reach it again.

#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/ChildObjects.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class Schedule;
class ZephrodyneServer;

class SchedulableObject : public AbstractObject,
                          public proxy::Proxiable<SchedulableObject>,
                          public virtual Quorvane::RPC::ClientGetter {
public:
    SchedulableObject(AbstractObject& parent, const std::string& name);
    ~SchedulableObject() override;

    // Releases the schedules, the last added first (each sends its Destroy), then detaches the
    // schedules that others own.
    void Finalize() override;

    // Takes ownership and initializes the schedule; returns it.
    Schedule* addSchedule(Schedule* schedule);

    // Start (Stop) of every schedule in list order, one request each; the first error ends it.
    virtual void ScheduleStart();
    virtual void ScheduleStop();
    // Finalizes and deletes the schedule; one of another owner changes nothing.
    virtual void ScheduleRemove(Schedule& schedule);
    virtual void ScheduleRemoveAll();
    virtual std::vector<Schedule*> ScheduleGet();
    // The nearest traffic server above the object; std::runtime_error "There is no server".
    virtual ZephrodyneServer* ServerGet();

private:
    void detachSchedules() noexcept;

    ChildObjects<Schedule> schedules_;
};

}  // namespace API
