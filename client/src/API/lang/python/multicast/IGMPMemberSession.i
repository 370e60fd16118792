// An IGMP member session: the base of all versions and the version classes. Sessions belong to their
// protocol; scripts get them from its SessionV*Add functions.

%{
#include "multicast/IGMPMemberSession.h"
#include "multicast/IGMPJoinLeaveSession.h"
#include "multicast/IGMPv3MemberSession.h"
%}

namespace API {

class IGMPMemberSessionInfo;

class IGMPMemberSession : public SchedulableObject {
public:
    %zeph_membership_session(IGMPVersion, IGMPMemberSessionInfo)
};

class IGMPv1MemberSession : public IGMPMemberSession {
public:
    void Join();
    void Leave();
};

class IGMPv2MemberSession : public IGMPMemberSession {
public:
    void Join();
    void Leave();
};

class IGMPv3MemberSession : public IGMPMemberSession {
public:
    %zeph_filtered_listen
};

}  // namespace API
