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

class IGMPProtocol : public AbstractObject {
public:
    %zeph_membership_protocol_info(IGMPProtocolInfo)
    IGMPv1MemberSession* SessionV1Add(const std::string& group);
    IGMPv2MemberSession* SessionV2Add(const std::string& group);
    IGMPv3MemberSession* SessionV3Add(const std::string& group);
    void SessionDestroy(IGMPv1MemberSession& session);
    void SessionDestroy(IGMPv2MemberSession& session);
    void SessionDestroy(IGMPv3MemberSession& session);
};

}  // namespace API
