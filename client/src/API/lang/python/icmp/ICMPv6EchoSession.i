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
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void DataSizeSet(int32_t size);
    int32_t DataSizeGet() const;
    int32_t IdentifierGet() const;
    void EchoRequestSend();
    void EchoStatisticsClear();
    void EchoLoopIntervalSet(int64_t interval);
    int64_t EchoLoopIntervalGet() const;
    void EchoLoopCountSet(int64_t count);
    int64_t EchoLoopCountGet() const;
    void EchoLoopStart();
    void EchoLoopStop();
    void HopLimitSet(int32_t hopLimit);
    int32_t HopLimitGet() const;
    void TrafficClassSet(int32_t trafficClass);
    int32_t TrafficClassGet() const;
    ICMPv6EchoSessionInfo* SessionInfoGet();
};

}  // namespace API
