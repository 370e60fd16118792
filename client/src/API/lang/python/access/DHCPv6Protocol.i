// The DHCPv6 client of a port's IPv6 layer. It belongs to the configuration; scripts get it from
// IPv6Configuration_ProtocolDhcpGet and never create or delete it. Every getter asks the server.

%{
#include "access/DHCPv6Protocol.h"
#include "access/DHCPv6SessionInfo.h"
%}

typedef int int32_t;

namespace API {

class DHCPv6SessionInfo;

class DHCPv6Protocol : public AbstractObject {
public:
    void PerformAsync();
    void Perform();
    void Release();
    void ReleaseEnable(bool enable);
    bool ReleaseIsEnabled() const;
    void SolicitInitialTimeoutSet(int64_t nanoseconds);
    int64_t SolicitInitialTimeoutGet() const;
    void SolicitMaxTimeoutSet(int64_t nanoseconds);
    int64_t SolicitMaxTimeoutGet() const;
    void SolicitMaxRetriesSet(int32_t retries);
    int32_t SolicitMaxRetriesGet() const;
    void SolicitMaxDurationSet(int64_t nanoseconds);
    int64_t SolicitMaxDurationGet() const;
    void RequestInitialTimeoutSet(int64_t nanoseconds);
    int64_t RequestInitialTimeoutGet() const;
    void RequestMaxTimeoutSet(int64_t nanoseconds);
    int64_t RequestMaxTimeoutGet() const;
    void RequestMaxRetriesSet(int32_t retries);
    int32_t RequestMaxRetriesGet() const;
    void RequestMaxDurationSet(int64_t nanoseconds);
    int64_t RequestMaxDurationGet() const;
    void ConfirmInitialTimeoutSet(int64_t nanoseconds);
    int64_t ConfirmInitialTimeoutGet() const;
    void ConfirmMaxTimeoutSet(int64_t nanoseconds);
    int64_t ConfirmMaxTimeoutGet() const;
    void ConfirmMaxRetriesSet(int32_t retries);
    int32_t ConfirmMaxRetriesGet() const;
    void ConfirmMaxDurationSet(int64_t nanoseconds);
    int64_t ConfirmMaxDurationGet() const;
    void RenewInitialTimeoutSet(int64_t nanoseconds);
    int64_t RenewInitialTimeoutGet() const;
    void RenewMaxTimeoutSet(int64_t nanoseconds);
    int64_t RenewMaxTimeoutGet() const;
    void RenewMaxRetriesSet(int32_t retries);
    int32_t RenewMaxRetriesGet() const;
    void RenewMaxDurationSet(int64_t nanoseconds);
    int64_t RenewMaxDurationGet() const;
    void InformInitialTimeoutSet(int64_t nanoseconds);
    int64_t InformInitialTimeoutGet() const;
    void InformMaxTimeoutSet(int64_t nanoseconds);
    int64_t InformMaxTimeoutGet() const;
    void InformMaxRetriesSet(int32_t retries);
    int32_t InformMaxRetriesGet() const;
    void InformMaxDurationSet(int64_t nanoseconds);
    int64_t InformMaxDurationGet() const;
    RetransmissionPolicy RetransmissionPolicyGet() const;
    void RetransmissionPolicySet(RetransmissionPolicy policy);
    DHCPv6SessionInfo* DHCPv6SessionInfoGet();
};

}  // namespace API
