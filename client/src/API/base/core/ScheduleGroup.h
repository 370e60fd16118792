#pragma once
// A client-side set of timed objects (schedules, HTTP clients, streams) that are prepared,
// started and stopped together, with one request per traffic server carrying the remote ids of
// all members on that server. The root creates and owns the groups; a group does not own its
// members. A member that is destroyed leaves every group at once, so a group never reaches it.
//
// Status: Configuration after creation and after every MembersAdd; Prepare (always allowed)
// gives Prepared, Start (only when Prepared) gives Started, Stop (only when Started) gives
// Stopped. MembersAdd while Started, and Start or Stop in the wrong status, raise
// PrivateExceptions::ScheduleNotPrepared and change nothing.

#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"

namespace API {

class GroupSchedulableObject;
class HTTPClient;
class Schedule;
class Stream;

enum class ScheduleGroupStatus : int { Configuration = 0, Prepared = 1, Started = 2, Stopped = 3, Error = 4 };

// "configure", "prepared", "started", "stopped", "error"; InvalidEnumException otherwise.
std::string ConvertScheduleGroupStatusToString(ScheduleGroupStatus status);

// The kind of a member, in the order in which a request lists the ids of one server.
enum class ScheduleGroupMemberKind : int { Stream = 0, HTTPClient = 1, Schedule = 2 };

class ScheduleGroup : public AbstractObject, public proxy::Proxiable<ScheduleGroup> {
public:
    // Empty, in Configuration; sends nothing. Built by Zephrodyne::ScheduleGroupCreate.
    explicit ScheduleGroup(AbstractObject& root);
    ~ScheduleGroup() override;

    // Registers "Number of members" and "Status".
    void RegisterAttributes() override;
    // Clears the link of every member still held and forgets them. Sends nothing.
    void Finalize() override;

    // Adds the object (once) to the members of its kind and sets the status to Configuration.
    void MembersAdd(Schedule& schedule);
    // The same for a member of the given kind; the typed overloads of the member classes
    // forward here.
    void MembersAdd(GroupSchedulableObject& member, ScheduleGroupMemberKind kind);
    // Drops the object from the members and clears its link; no member: nothing. The status
    // stays.
    void MembersRemove(Schedule& schedule);
    void MembersRemove(GroupSchedulableObject& member);

    // The overloads of the member classes above the core, defined in
    // wiring/ScheduleGroupMembers.cpp, so that the core includes none of them.
    void MembersAdd(Stream& stream);
    void MembersRemove(Stream& stream);
    void MembersAdd(HTTPClient& client);
    void MembersRemove(HTTPClient& client);
    // Clears every member's link and drops them all. The status stays.
    void MembersClear();

    // The HTTP clients, then the streams; schedules are not listed.
    std::vector<AbstractObject*> MembersGet() const;
    // The length of MembersGet().
    long long MembersLengthGet() const;

    // One request per traffic server with the ids of its members (streams, then HTTP clients,
    // then schedules), each awaited; then the new status. An error ends the operation and keeps
    // the status; servers before it have had their request.
    void Prepare();
    void Start();
    void Stop();
    ScheduleGroupStatus StatusGet() const;

private:
    class Impl;
    PrivateState<ScheduleGroup, Impl> impl_;
};

}  // namespace API
