// The DHCPv4 client of a port's IPv4 layer. It belongs to the configuration; scripts get it from
// IPv4Configuration_ProtocolDhcpGet and never create or delete it. Every getter asks the server.

%{
#include "access/DHCPv4Protocol.h"
#include "access/DHCPv4SessionInfo.h"
%}

typedef int int32_t;

namespace API {

class DHCPv4SessionInfo;

class DHCPv4Protocol : public AbstractObject {
public:
    void Perform();
    void PerformAsync();
    void Release();
    void BroadcastFlagEnable(bool enable);
    bool BroadcastFlagIsEnabled() const;
    void ReleaseEnable(bool enable);
    bool ReleaseIsEnabled() const;
    RetransmissionPolicy RetransmissionPolicyGet() const;
    void RetransmissionPolicySet(RetransmissionPolicy policy);
    int64_t DiscoverInitialTimeoutGet() const;
    void DiscoverInitialTimeoutSet(int64_t nanoseconds);
    int32_t DiscoverMaxRetriesGet() const;
    void DiscoverMaxRetriesSet(int32_t retries);
    int64_t RequestInitialTimeoutGet() const;
    void RequestInitialTimeoutSet(int64_t nanoseconds);
    int32_t RequestMaxRetriesGet() const;
    void RequestMaxRetriesSet(int32_t retries);
    DHCPv4SessionInfo* DHCPv4SessionInfoGet();
};

}  // namespace API
