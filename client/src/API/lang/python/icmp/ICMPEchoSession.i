// ICMP echo sessions on a port's IPv4 layer, owned by their protocol. Settings are cached:
// getters send nothing.

%{
#include "icmp/ICMPEchoSession.h"
#include "icmp/ICMPEchoSessionInfo.h"
%}

typedef int int32_t;

namespace API {

class ICMPEchoSessionInfo;

class ICMPEchoSession : public AbstractObject {
public:
    %zeph_echo_session(ICMPEchoSessionInfo)
    void RemoteAddressSet(const std::string& address);
    void TtlSet(int32_t ttl);
    int32_t TtlGet() const;
    void TypeOfServiceSet(int32_t tos) const;
    int32_t TypeOfServiceGet() const;
    void EchoStatsClear();
};

}  // namespace API
