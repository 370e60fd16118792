// ICMPv6 echo sessions on a port's IPv6 layer, owned by their protocol. Settings are cached:
// getters send nothing.

%{
#include "icmp/ICMPv6EchoSession.h"
#include "icmp/ICMPv6EchoSessionInfo.h"
%}

typedef int int32_t;

namespace API {

class ICMPv6EchoSessionInfo;

class ICMPv6EchoSession : public AbstractObject {
public:
    %zeph_echo_session(ICMPv6EchoSessionInfo)
    void RemoteAddressSet(const std::string& address);
    void EchoStatisticsClear();
    void HopLimitSet(int32_t hopLimit);
    int32_t HopLimitGet() const;
    void TrafficClassSet(int32_t trafficClass);
    int32_t TrafficClassGet() const;
};

}  // namespace API
