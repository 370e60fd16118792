// The docstrings of the core classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

namespace API {

// DataRate.i
%feature("docstring") DataRate::ByteRateGet "The rate in bytes per second; a duration of 0 counts as one second.\n\n:rtype: float"
%feature("docstring") DataRate::BitRateGet "The rate in bits per second; a duration of 0 counts as one second.\n\n:rtype: float"
%feature("docstring") DataRate::KbpsGet "The rate in kilobits (1000 bits) per second; a duration of 0 counts as one second.\n\n:rtype: float"
%feature("docstring") DataRate::MbpsGet "The rate in megabits (10**6 bits) per second; a duration of 0 counts as one second.\n\n:rtype: float"
%feature("docstring") DataRate::GbpsGet "The rate in gigabits (10**9 bits) per second; a duration of 0 counts as one second.\n\n:rtype: float"
%feature("docstring") DataRate::byterate "The same as ByteRateGet: bytes per second; a duration of 0 counts as one second.\n\n:rtype: float"
%feature("docstring") DataRate::bitrate "The same as BitRateGet: bits per second; a duration of 0 counts as one second.\n\n:rtype: float"
%feature("docstring") DataRate::toString "Bytes per second in the largest binary unit reached, with two decimals (\"119.21 MiB/s\"); \"(unknown)\" when the duration is not positive.\n\n:rtype: str"


// AbstractObject.i
%feature("docstring") AbstractObject "An object of the API's object tree; made and released by the API alone."
%feature("docstring") AbstractObject::Refresh "Fetches the data of the object and of every object below it."
%feature("docstring") AbstractObject::DescriptionGet "Refreshes the object and everything below it and describes them as text.\n\n:param format: a ``DescriptionFormat_`` constant (optional; every value gives plain text)\n:type format: int\n:rtype: str"

// Capability.i
%feature("docstring") CapabilityValue "The typed value of a capability: a boolean, an integer or a text."
%feature("docstring") CapabilityValue::TypeGet "The kind of the value, which tells the getter that succeeds.\n\n:rtype: int (a ``CapabilityValue.Type_`` constant)"
%feature("docstring") CapabilityValue::BooleanGet "The boolean; ``TechnicalError`` for a value of another kind.\n\n:rtype: bool"
%feature("docstring") CapabilityValue::IntegerGet "The integer, or 0 or 1 for a boolean; ``TechnicalError`` for a text.\n\n:rtype: int"
%feature("docstring") CapabilityValue::StringGet "The text; ``TechnicalError`` for a value of another kind.\n\n:rtype: str"
%feature("docstring") Capability "An optional feature of a traffic port or an endpoint agent."
%feature("docstring") Capability::NameGet "The capability's name, as the owner's look-up by name matches it.\n\n:rtype: str"
%feature("docstring") Capability::CapabilityDescriptionGet "What the capability stands for.\n\n:rtype: str"
%feature("docstring") Capability::VersionAddedGet "The release in which the capability appeared.\n\n:rtype: str"
%feature("docstring") Capability::ValueGet "The capability's value.\n\n:rtype: CapabilityValue"
%feature("docstring") operator<<(std::ostream&, CapabilityValue::Type) "Writes the text of a value kind (Boolean, Integer or String) onto an output stream.\n\n:param out: the stream\n:param type: a ``CapabilityValue.Type_`` constant\n:type type: int\n:return: the stream"

// Schedule.i
%feature("docstring") GroupSchedulableObject "An object that a schedule group can hold."
%feature("docstring") GroupSchedulableObject::SetScheduleGroup "Links the object to a group (this does not make it a member).\n\n:param group: the group\n:type group: ScheduleGroup"
%feature("docstring") GroupSchedulableObject::UnsetScheduleGroup "Clears the object's group link."
%feature("docstring") SchedulableObject "An object that owns schedules."
%feature("docstring") SchedulableObject::ScheduleStart "Starts every schedule, one request each."
%feature("docstring") SchedulableObject::ScheduleStop "Stops every schedule, one request each."
%feature("docstring") SchedulableObject::ScheduleRemove "Removes and destroys one schedule.\n\n:param schedule: the schedule\n:type schedule: Schedule"
%feature("docstring") SchedulableObject::ScheduleRemoveAll "Removes and destroys every schedule."
%feature("docstring") SchedulableObject::ScheduleGet "The schedules, in the order they were made.\n\n:rtype: ScheduleList"
%feature("docstring") SchedulableObject::ServerGet "The traffic server of the object.\n\n:rtype: ZephrodyneServer"
%feature("docstring") Schedule "A timed action of its owner, run by the server."
%feature("docstring") Schedule::InitialTimeToWaitGet "The last initial wait the server accepted, in nanoseconds.\n\n:rtype: int"
%feature("docstring") Schedule::InitialTimeToWaitSet "Sets the initial wait.\n\n:param nanoseconds: the wait\n:type nanoseconds: int"
%feature("docstring") Schedule::Prepare "Prepares the schedule on the server."
%feature("docstring") Schedule::Start "Starts the schedule."
%feature("docstring") Schedule::Stop "Stops the schedule."

// ScheduleGroup.i
%zeph_enum_text(ConvertScheduleGroupStatusToString, status, "ScheduleGroupStatus_", "configure, prepared, started, stopped or error")
%feature("docstring") ScheduleGroup "A set of timed objects that are prepared, started and stopped together."
%feature("docstring") ScheduleGroup::MembersAdd "Adds a member; the group must be prepared again.\n\n:param member: the member\n:type member: Schedule, HTTPClient or Stream"
%feature("docstring") ScheduleGroup::MembersRemove "Removes a member.\n\n:param member: the member\n:type member: Schedule, HTTPClient, Stream or GroupSchedulableObject"
%feature("docstring") ScheduleGroup::MembersClear "Removes every member."
%feature("docstring") ScheduleGroup::MembersGet "The members other than schedules.\n\n:rtype: tuple"
%feature("docstring") ScheduleGroup::MembersLengthGet "The number of members other than schedules.\n\n:rtype: int"
%feature("docstring") ScheduleGroup::Prepare "Prepares every member, one request per server."
%feature("docstring") ScheduleGroup::Start "Starts every member; the group must be prepared."
%feature("docstring") ScheduleGroup::Stop "Stops every member; the group must be started."
%feature("docstring") ScheduleGroup::StatusGet "The group's state: one of the ``ScheduleGroupStatus_`` constants.\n\n:rtype: int"

// TextUtilities.i
%feature("docstring") Demangle "The readable form of a compiler's type name; the name unchanged when it cannot be read.\n\n:param name: the compiler's type name\n:type name: str\n:rtype: str"

// TimeUnit.i
%zeph_enum_texts(ConvertTimeUnitToString, ParseTimeUnitFromString, unit, "TimeUnit_", "s, ms, us or ns", ZEPH_DOC_EXACT_CASE)
%feature("docstring") ToNanoseconds "The number of nanoseconds in one unit (1000000000 for seconds); ``RuntimeError`` for any other value.\n\n:param unit: one of the ``TimeUnit_`` constants\n:type unit: int\n:rtype: int"

}  // namespace API
