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
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void TtlSet(int32_t ttl);
    int32_t TtlGet() const;
    void TypeOfServiceSet(int32_t tos) const;
    int32_t TypeOfServiceGet() const;
    int32_t IdentifierGet() const;
    void DataSizeSet(int32_t size);
    int32_t DataSizeGet() const;
    void EchoRequestSend();
    void EchoStatsClear();
    void EchoLoopIntervalSet(int64_t interval);
    int64_t EchoLoopIntervalGet() const;
    void EchoLoopCountSet(int64_t count);
    int64_t EchoLoopCountGet() const;
    void EchoLoopStart();
    void EchoLoopStop();
    ICMPEchoSessionInfo* SessionInfoGet();
};

}  // namespace API
