// Schedule groups: timed objects on any number of traffic servers, prepared, started and stopped
// together. The root makes and owns them.

%{
#include "core/ScheduleGroup.h"
#include "http/HTTPClient.h"
%}

namespace API {

class HTTPClient;

// Declared scoped for the binding, so that its constants carry the enumeration's name.
enum class ScheduleGroupStatus : int { Configuration = 0, Prepared = 1, Started = 2, Stopped = 3, Error = 4 };

std::string ConvertScheduleGroupStatusToString(ScheduleGroupStatus status);

// The members come back as a tuple of objects of the common base.
%typemap(out) std::vector< API::AbstractObject * > MembersGet {
    $result = PyTuple_New(static_cast<Py_ssize_t>($1.size()));
    if (!$result) SWIG_fail;
    for (std::size_t i = 0; i < $1.size(); ++i) {
        PyTuple_SET_ITEM($result, static_cast<Py_ssize_t>(i),
                         Zephrodyne::Python::NewPointer($1[i], $descriptor(API::AbstractObject *), 0));
    }
}

%feature("docstring") ScheduleGroup "A set of timed objects that are prepared, started and stopped together."
%feature("docstring") ScheduleGroup::MembersAdd "Adds a member; the group must be prepared again.\n\n:param member: the member\n:type member: Schedule, HTTPClient or Stream"
%feature("docstring") ScheduleGroup::MembersRemove(Schedule&) "Removes a schedule from the members.\n\n:param member: the member\n:type member: Schedule"
%feature("docstring") ScheduleGroup::MembersRemove(HTTPClient&) "Removes an HTTP client from the members.\n\n:param member: the member\n:type member: HTTPClient"
%feature("docstring") ScheduleGroup::MembersRemove(Stream&) "Removes a transmit stream from the members.\n\n:param member: the member\n:type member: Stream"
%feature("docstring") ScheduleGroup::MembersRemove(GroupSchedulableObject&) "Removes a member of any kind.\n\n:param member: the member\n:type member: GroupSchedulableObject"
%feature("docstring") ScheduleGroup::MembersClear "Removes every member."
%feature("docstring") ScheduleGroup::MembersGet "The members other than schedules.\n\n:rtype: tuple"
%feature("docstring") ScheduleGroup::MembersLengthGet "The number of members other than schedules.\n\n:rtype: int"
%feature("docstring") ScheduleGroup::Prepare "Prepares every member, one request per server."
%feature("docstring") ScheduleGroup::Start "Starts every member; the group must be prepared."
%feature("docstring") ScheduleGroup::Stop "Stops every member; the group must be started."
%feature("docstring") ScheduleGroup::StatusGet "The group's state: one of the ``ScheduleGroupStatus_`` constants.\n\n:rtype: int"

class ScheduleGroup : public AbstractObject {
public:
    void MembersAdd(Schedule& schedule);
    void MembersAdd(HTTPClient& client);
    void MembersAdd(Stream& stream);
    void MembersRemove(Schedule& schedule);
    void MembersRemove(HTTPClient& client);
    void MembersRemove(Stream& stream);
    void MembersRemove(GroupSchedulableObject& member);
    void MembersClear();
    std::vector<API::AbstractObject*> MembersGet() const;
    int64_t MembersLengthGet() const;
    void Prepare();
    void Start();
    void Stop();
    ScheduleGroupStatus StatusGet() const;
};

}  // namespace API
