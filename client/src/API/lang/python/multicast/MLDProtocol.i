// The MLD protocol of an IPv6 layer: listener sessions and the protocol's counters. It belongs
// to its layer; scripts get it from IPv6Configuration.ProtocolMldGet.

%{
#include "multicast/MLDProtocol.h"
%}

namespace API {

class MLDProtocolInfo;
class MLDv1MulticastListenerSession;
class MLDv2MulticastListenerSession;

class MLDProtocol : public AbstractObject {
public:
    %zeph_membership_protocol_info(MLDProtocolInfo)
    MLDv1MulticastListenerSession* SessionV1Add(const std::string& address);
    MLDv2MulticastListenerSession* SessionV2Add(const std::string& address);
    void SessionDestroy(MLDv1MulticastListenerSession& session);
    void SessionDestroy(MLDv2MulticastListenerSession& session);
};

}  // namespace API
