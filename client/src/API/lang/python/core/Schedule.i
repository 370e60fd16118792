// Schedules (timed actions of their owner on the server), the owners' common base, and the base
// of the objects that schedule groups hold.

%{
#include <vector>

#include "core/GroupSchedulableObject.h"
#include "core/SchedulableObject.h"
#include "core/Schedule.h"
%}

// Group-schedulable objects have no place of their own in the register of live objects: one is
// a part of a live API object, and its pointer objects carry that object's serial. Scripts never
// own one, so its destructor function only refuses.
%header %{
namespace Zephrodyne {
namespace Python {

template <> struct PartOfObject<API::GroupSchedulableObject> : std::true_type {
    // Asked only when a pointer object is made, for a part that the API has just handed out.
    static unsigned long long SerialOf(const API::GroupSchedulableObject* pointer) {
        for (const API::CountedInstance* instance : API::CountedInstance::LiveInstances()) {
            if (dynamic_cast<const API::GroupSchedulableObject*>(instance) == pointer) {
                return instance->InstanceSerial();
            }
        }
        return NoObject;
    }
};

}  // namespace Python
}  // namespace Zephrodyne
%}

namespace API {

class Schedule;
class ScheduleGroup;
class ZephrodyneServer;

%feature("docstring") GroupSchedulableObject "An object that a schedule group can hold."
%feature("docstring") GroupSchedulableObject::SetScheduleGroup "Links the object to a group (this does not make it a member).\n\n:param group: the group\n:type group: ScheduleGroup"
%feature("docstring") GroupSchedulableObject::UnsetScheduleGroup "Clears the object's group link."

class GroupSchedulableObject {
public:
    ~GroupSchedulableObject();
    void SetScheduleGroup(ScheduleGroup& group);
    void UnsetScheduleGroup();
};

%feature("docstring") SchedulableObject "An object that owns schedules."
%feature("docstring") SchedulableObject::ScheduleStart "Starts every schedule, one request each."
%feature("docstring") SchedulableObject::ScheduleStop "Stops every schedule, one request each."
%feature("docstring") SchedulableObject::ScheduleRemove "Removes and destroys one schedule.\n\n:param schedule: the schedule\n:type schedule: Schedule"
%feature("docstring") SchedulableObject::ScheduleRemoveAll "Removes and destroys every schedule."
%feature("docstring") SchedulableObject::ScheduleGet "The schedules, in the order they were made.\n\n:rtype: ScheduleList"
%feature("docstring") SchedulableObject::ServerGet "The traffic server of the object.\n\n:rtype: ZephrodyneServer"

class SchedulableObject : public AbstractObject {
public:
    ~SchedulableObject();
    virtual void ScheduleStart();
    virtual void ScheduleStop();
    virtual void ScheduleRemove(Schedule& schedule);
    virtual void ScheduleRemoveAll();
    virtual std::vector<API::Schedule*> ScheduleGet();
    virtual ZephrodyneServer* ServerGet();
};

%feature("docstring") Schedule "A timed action of its owner, run by the server."
%feature("docstring") Schedule::InitialTimeToWaitGet "The last initial wait the server accepted, in nanoseconds.\n\n:rtype: int"
%feature("docstring") Schedule::InitialTimeToWaitSet "Sets the initial wait.\n\n:param nanoseconds: the wait\n:type nanoseconds: int"
%feature("docstring") Schedule::Prepare "Prepares the schedule on the server."
%feature("docstring") Schedule::Start "Starts the schedule."
%feature("docstring") Schedule::Stop "Stops the schedule."

class Schedule : public AbstractObject, public GroupSchedulableObject {
public:
    int64_t InitialTimeToWaitGet() const;
    void InitialTimeToWaitSet(int64_t nanoseconds);
    void Prepare();
    void Start();
    void Stop();
};

}  // namespace API
