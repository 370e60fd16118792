// An IGMP member session: the base of all versions and the version classes. Sessions belong to their
// protocol; scripts get them from its SessionV*Add functions.

%{
#include "multicast/IGMPMemberSession.h"
#include "multicast/IGMPv1MemberSession.h"
#include "multicast/IGMPv2MemberSession.h"
#include "multicast/IGMPv3MemberSession.h"
%}

namespace API {

class IGMPMemberSessionInfo;

%feature("docstring") IGMPMemberSession "An IGMP member session."
%feature("docstring") IGMPMemberSession::MulticastAddressGet "The multicast address.\n\n:rtype: str"
%feature("docstring") IGMPMemberSession::VersionGet "The version.\n\n:rtype: int"
%feature("docstring") IGMPMemberSession::SessionInfoGet "The session's counters, made on the first call.\n\n:rtype: IGMPMemberSessionInfo"
%feature("docstring") IGMPMemberSession::SessionInfoDestroy "Destroys the session's counters.\n\n:param info: the counters\n:type info: IGMPMemberSessionInfo"

class IGMPMemberSession : public SchedulableObject {
public:
    std::string MulticastAddressGet() const;
    API::IGMPVersion VersionGet() const;
    IGMPMemberSessionInfo* SessionInfoGet();
    void SessionInfoDestroy(IGMPMemberSessionInfo& info);
};

%feature("docstring") IGMPv1MemberSession "An IGMP version 1 member session."
%feature("docstring") IGMPv1MemberSession::Join "Joins the group."
%feature("docstring") IGMPv1MemberSession::Leave "Leaves the group."
class IGMPv1MemberSession : public IGMPMemberSession {
public:
    void Join();
    void Leave();
};

%feature("docstring") IGMPv2MemberSession "An IGMP version 2 member session."
%feature("docstring") IGMPv2MemberSession::Join "Joins the group."
%feature("docstring") IGMPv2MemberSession::Leave "Leaves the group."
class IGMPv2MemberSession : public IGMPMemberSession {
public:
    void Join();
    void Leave();
};

%feature("docstring") IGMPv3MemberSession "An IGMP version 3 member session."
%feature("docstring") IGMPv3MemberSession::MulticastListen "Listens with a source filter.\n\n:param filter: MulticastSourceFilter_Include or MulticastSourceFilter_Exclude\n:type filter: int\n:param sources: the source addresses\n:type sources: StringList"
%feature("docstring") IGMPv3MemberSession::SourceFilterModeGet "The filter mode of the last listen.\n\n:rtype: int"
%feature("docstring") IGMPv3MemberSession::SourceListGet "The sources of the last listen, as given.\n\n:rtype: StringList"
class IGMPv3MemberSession : public IGMPMemberSession {
public:
    void MulticastListen(API::MulticastSourceFilter filter, const std::vector<std::string>& sources);
    API::MulticastSourceFilter SourceFilterModeGet() const;
    std::vector<std::string> SourceListGet() const;
};

}  // namespace API
