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
    std::string MulticastAddressGet() const;
    API::IGMPVersion VersionGet() const;
    IGMPMemberSessionInfo* SessionInfoGet();
    void SessionInfoDestroy(IGMPMemberSessionInfo& info);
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
    void MulticastListen(API::MulticastSourceFilter filter, const std::vector<std::string>& sources);
    API::MulticastSourceFilter SourceFilterModeGet() const;
    std::vector<std::string> SourceListGet() const;
};

}  // namespace API
