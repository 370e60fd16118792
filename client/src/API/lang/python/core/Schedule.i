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

class GroupSchedulableObject {
public:
    ~GroupSchedulableObject();
    void SetScheduleGroup(ScheduleGroup& group);
    void UnsetScheduleGroup();
};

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

class Schedule : public AbstractObject, public GroupSchedulableObject {
public:
    int64_t InitialTimeToWaitGet() const;
    void InitialTimeToWaitSet(int64_t nanoseconds);
    void Prepare();
    void Start();
    void Stop();
};

}  // namespace API
