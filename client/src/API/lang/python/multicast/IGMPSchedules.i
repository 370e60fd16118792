// Timed membership actions of IGMP sessions. Scripts create them (new_...) and own them: releasing
// the object, or its delete_ function, destroys it without a command to the server. A schedule
// whose session went first refuses what would reach the server and can still be deleted.

%{
#include "multicast/IGMPJoin.h"
#include "multicast/IGMPLeave.h"
#include "multicast/IGMPIPMulticastListen.h"
%}

%zeph_script_owned(API::IGMPJoin)
%zeph_script_owned(API::IGMPLeave)
%zeph_script_owned(API::IGMPIPMulticastListen)

namespace API {

%feature("docstring") IGMPJoin "A timed join of an IGMP version 1 or 2 session."
class IGMPJoin {
public:
    IGMPJoin(IGMPv1MemberSession& session);
    IGMPJoin(IGMPv2MemberSession& session);
    ~IGMPJoin();
};

%feature("docstring") IGMPLeave "A timed leave of an IGMP version 1 or 2 session."
class IGMPLeave {
public:
    IGMPLeave(IGMPv1MemberSession& session);
    IGMPLeave(IGMPv2MemberSession& session);
    ~IGMPLeave();
};

%feature("docstring") IGMPIPMulticastListen "A timed filtered listen of an IGMP version 3 session."
%feature("docstring") IGMPIPMulticastListen::SourceFilterSet "Sets the filter mode.\n\n:param filter: MulticastSourceFilter_Include or MulticastSourceFilter_Exclude\n:type filter: int"
%feature("docstring") IGMPIPMulticastListen::SourceFilterGet "The filter mode last set.\n\n:rtype: int"
%feature("docstring") IGMPIPMulticastListen::MulticastSourcesSet "Sets the source addresses.\n\n:param sources: the addresses\n:type sources: StringList"
%feature("docstring") IGMPIPMulticastListen::MulticastSourcesGet "The sources last set, as given.\n\n:rtype: StringList"
class IGMPIPMulticastListen {
public:
    IGMPIPMulticastListen(IGMPv3MemberSession& session);
    ~IGMPIPMulticastListen();
    void SourceFilterSet(API::MulticastSourceFilter filter);
    API::MulticastSourceFilter SourceFilterGet() const;
    void MulticastSourcesSet(std::vector<std::string> sources);
    std::vector<std::string> MulticastSourcesGet() const;
};

}  // namespace API
