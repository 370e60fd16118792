// Timed membership actions of IGMP sessions. Scripts create them (new_...) and own them: releasing
// the object, or its delete_ function, destroys it without a command to the server. A schedule
// whose session went first refuses what would reach the server and can still be deleted.

%{
#include "multicast/IGMPSchedules.h"
%}

%zeph_script_owned(API::IGMPJoin)
%zeph_script_owned(API::IGMPLeave)
%zeph_script_owned(API::IGMPIPMulticastListen)

namespace API {

class IGMPJoin {
public:
    IGMPJoin(IGMPv1MemberSession& session);
    IGMPJoin(IGMPv2MemberSession& session);
    ~IGMPJoin();
};

class IGMPLeave {
public:
    IGMPLeave(IGMPv1MemberSession& session);
    IGMPLeave(IGMPv2MemberSession& session);
    ~IGMPLeave();
};

class IGMPIPMulticastListen {
public:
    IGMPIPMulticastListen(IGMPv3MemberSession& session);
    ~IGMPIPMulticastListen();
    %zeph_filtered_listen_schedule
};

}  // namespace API
