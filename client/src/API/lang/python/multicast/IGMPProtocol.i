// The IGMP protocol of an IPv4 layer: member sessions and the protocol's counters. It belongs
// to its layer; scripts get it from IPv4Configuration.ProtocolIgmpGet.

%{
#include "multicast/IGMPProtocol.h"
%}

namespace API {

class IGMPMemberSessionInfo;
class IGMPProtocolInfo;
class IGMPv1MemberSession;
class IGMPv2MemberSession;
class IGMPv3MemberSession;

%feature("docstring") IGMPProtocol "The IGMP protocol of an IPv4 layer."
%feature("docstring") IGMPProtocol::ProtocolInfoGet "The protocol's counters, made on the first call.\n\n:rtype: IGMPProtocolInfo"
%feature("docstring") IGMPProtocol::ProtocolInfoDestroy "Destroys the protocol's counters.\n\n:param info: the counters\n:type info: IGMPProtocolInfo"
%feature("docstring") IGMPProtocol::SessionV1Add "A new IGMP version 1 member session.\n\n:param group: the multicast group's IPv4 address\n:type group: str\n:rtype: IGMPv1MemberSession"
%feature("docstring") IGMPProtocol::SessionV2Add "A new IGMP version 2 member session.\n\n:param group: the multicast group's IPv4 address\n:type group: str\n:rtype: IGMPv2MemberSession"
%feature("docstring") IGMPProtocol::SessionV3Add "A new IGMP version 3 member session.\n\n:param group: the multicast group's IPv4 address\n:type group: str\n:rtype: IGMPv3MemberSession"
%feature("docstring") IGMPProtocol::SessionDestroy "Destroys a member session of this protocol.\n\n:param session: the session"

class IGMPProtocol : public AbstractObject {
public:
    IGMPProtocolInfo* ProtocolInfoGet();
    void ProtocolInfoDestroy(IGMPProtocolInfo& info);
    IGMPv1MemberSession* SessionV1Add(const std::string& group);
    IGMPv2MemberSession* SessionV2Add(const std::string& group);
    IGMPv3MemberSession* SessionV3Add(const std::string& group);
    void SessionDestroy(IGMPv1MemberSession& session);
    void SessionDestroy(IGMPv2MemberSession& session);
    void SessionDestroy(IGMPv3MemberSession& session);
};

}  // namespace API
