#pragma once
// Base of the objects that a schedule group can hold: schedules, HTTP clients and streams. It
// records the one group the object is linked to (a link is not a membership: adding an object to
// a group does not link it). A group that is torn down clears every link to it, and a group
// never reaches a member that has been destroyed, so neither side can point at a dead object.

#include "core/Proxy.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class ScheduleGroup;
class TrafficServerLink;

class GroupSchedulableObject : public proxy::Proxiable<GroupSchedulableObject>,
                               public virtual Quorvane::RPC::RemoteIdGetter {
public:
    GroupSchedulableObject() = default;
    GroupSchedulableObject(const GroupSchedulableObject&) = delete;
    GroupSchedulableObject& operator=(const GroupSchedulableObject&) = delete;
    ~GroupSchedulableObject() override;

    // Nothing when `group` is the linked group. Otherwise the linked group (if any) drops this
    // object from its members, and the link becomes `group`; this does not make the object a
    // member of `group`.
    void SetScheduleGroup(ScheduleGroup& group);
    // Clears the link; tells no group.
    void UnsetScheduleGroup();
    // The linked group, or null.
    ScheduleGroup* ScheduleGroupGet() const;

    // The traffic server that a group sends this object's id to: the nearest one above the
    // object in the object tree; std::runtime_error "There is no server" without one.
    virtual TrafficServerLink& groupServerGet();

private:
    proxy::Proxy<ScheduleGroup> group_;
};

}  // namespace API
