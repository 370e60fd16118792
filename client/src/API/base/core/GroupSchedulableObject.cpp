/*
 * Keeps an object's link to its schedule group and finds the traffic server above the object.
 */
#include "core/GroupSchedulableObject.h"

#include <stdexcept>

#include "core/AbstractObject.h"
#include "core/ScheduleGroup.h"
#include "core/TrafficServerLink.h"

namespace API {

GroupSchedulableObject::~GroupSchedulableObject() = default;

void GroupSchedulableObject::SetScheduleGroup(ScheduleGroup& group) {
    // Without this return, linking to the same group again would remove the object from that
    // group's members.
    if (group_.get() == &group) return;
    if (ScheduleGroup* linked = group_.get()) linked->MembersRemove(*this);
    group_.reset(&group);
}

void GroupSchedulableObject::UnsetScheduleGroup() { group_.reset(nullptr); }

ScheduleGroup* GroupSchedulableObject::ScheduleGroupGet() const { return group_.get(); }

TrafficServerLink& GroupSchedulableObject::groupServerGet() {
    // This class does not derive from AbstractObject, so the cast succeeds only if the object's
    // full type does too.
    const auto* object = dynamic_cast<const AbstractObject*>(this);
    if (object == nullptr) throw std::runtime_error("There is no server");
    return TrafficServerLink::above(*object);
}

}  // namespace API
