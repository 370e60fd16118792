// The schedule group's typed MembersAdd and MembersRemove of the member classes above the core
// (declared in core/ScheduleGroup.h): each forwards to the generic member code with its kind.
//
// They live here because they need the member classes complete (to reach their schedulable
// base), and the core includes nothing above itself.

#include "core/GroupSchedulableObject.h"
#include "core/ScheduleGroup.h"
#include "http/HTTPClient.h"
#include "stream/Stream.h"

namespace API {

void ScheduleGroup::MembersAdd(Stream& stream) { MembersAdd(stream, ScheduleGroupMemberKind::Stream); }

void ScheduleGroup::MembersRemove(Stream& stream) { MembersRemove(static_cast<GroupSchedulableObject&>(stream)); }

void ScheduleGroup::MembersAdd(HTTPClient& client) { MembersAdd(client, ScheduleGroupMemberKind::HTTPClient); }

void ScheduleGroup::MembersRemove(HTTPClient& client) { MembersRemove(static_cast<GroupSchedulableObject&>(client)); }

}  // namespace API
