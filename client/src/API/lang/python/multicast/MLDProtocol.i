// The MLD protocol of an IPv6 layer: listener sessions and the protocol's counters. It belongs
// to its layer; scripts get it from IPv6Configuration.ProtocolMldGet.

%{
#include "multicast/MLDProtocol.h"
%}

namespace API {

class MLDProtocolInfo;
class MLDv1MulticastListenerSession;
class MLDv2MulticastListenerSession;

%feature("docstring") MLDProtocol "The MLD protocol of an IPv6 layer."
%feature("docstring") MLDProtocol::ProtocolInfoGet "The protocol's counters, made on the first call.\n\n:rtype: MLDProtocolInfo"
%feature("docstring") MLDProtocol::ProtocolInfoDestroy "Destroys the protocol's counters.\n\n:param info: the counters\n:type info: MLDProtocolInfo"
%feature("docstring") MLDProtocol::SessionV1Add "A new MLD version 1 listener session.\n\n:param address: the multicast IPv6 address\n:type address: str\n:rtype: MLDv1MulticastListenerSession"
%feature("docstring") MLDProtocol::SessionV2Add "A new MLD version 2 listener session.\n\n:param address: the multicast IPv6 address\n:type address: str\n:rtype: MLDv2MulticastListenerSession"
%feature("docstring") MLDProtocol::SessionDestroy "Destroys a listener session of this protocol.\n\n:param session: the session"

class MLDProtocol : public AbstractObject {
public:
    MLDProtocolInfo* ProtocolInfoGet();
    void ProtocolInfoDestroy(MLDProtocolInfo& info);
    MLDv1MulticastListenerSession* SessionV1Add(const std::string& address);
    MLDv2MulticastListenerSession* SessionV2Add(const std::string& address);
    void SessionDestroy(MLDv1MulticastListenerSession& session);
    void SessionDestroy(MLDv2MulticastListenerSession& session);
};

}  // namespace API
