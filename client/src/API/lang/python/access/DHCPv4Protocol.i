// The DHCPv4 client of a port's IPv4 layer. It belongs to the configuration; scripts get it from
// IPv4Configuration_ProtocolDhcpGet and never create or delete it. Every getter asks the server.

%{
#include "access/DHCPv4Protocol.h"
#include "access/DHCPv4SessionInfo.h"
%}

typedef int int32_t;

namespace API {

class DHCPv4SessionInfo;

%feature("docstring") DHCPv4Protocol "The DHCPv4 client of a port's IPv4 layer."
%feature("docstring") DHCPv4Protocol::Perform "Obtains an address and returns when DHCP finished, or collects the outcome of an earlier PerformAsync; ``DHCPFailed`` when DHCP failed."
%feature("docstring") DHCPv4Protocol::PerformAsync "Starts DHCP and returns at once; does nothing while an earlier start is not collected. Perform collects the outcome."
%feature("docstring") DHCPv4Protocol::Release "Releases the leased address."
%feature("docstring") DHCPv4Protocol::BroadcastFlagEnable "Sets the broadcast flag of the client's messages; ``UnsupportedFeature`` on a server that cannot.\n\n:type enable: bool"
%feature("docstring") DHCPv4Protocol::BroadcastFlagIsEnabled "Whether the broadcast flag is set (True on a server that cannot change it).\n\n:rtype: bool"
%feature("docstring") DHCPv4Protocol::ReleaseEnable "Sets whether the address is released at the end.\n\n:type enable: bool"
%feature("docstring") DHCPv4Protocol::ReleaseIsEnabled "Whether the address is released at the end.\n\n:rtype: bool"
%feature("docstring") DHCPv4Protocol::RetransmissionPolicyGet "The retransmission policy: one of the ``RetransmissionPolicy_`` constants.\n\n:rtype: int"
%feature("docstring") DHCPv4Protocol::RetransmissionPolicySet "Sets the retransmission policy: ``RetransmissionPolicy_RfcSuggested`` or ``RetransmissionPolicy_FixedTiming``.\n\n:type policy: int"
%feature("docstring") DHCPv4Protocol::DiscoverInitialTimeoutGet "The first wait for an Offer, in ns.\n\n:rtype: int"
%feature("docstring") DHCPv4Protocol::DiscoverInitialTimeoutSet "Sets the first wait for an Offer, in ns.\n\n:type nanoseconds: int"
%feature("docstring") DHCPv4Protocol::DiscoverMaxRetriesGet "The number of Discover retries.\n\n:rtype: int"
%feature("docstring") DHCPv4Protocol::DiscoverMaxRetriesSet "Sets the number of Discover retries.\n\n:type retries: int"
%feature("docstring") DHCPv4Protocol::RequestInitialTimeoutGet "The first wait for an Ack, in ns.\n\n:rtype: int"
%feature("docstring") DHCPv4Protocol::RequestInitialTimeoutSet "Sets the first wait for an Ack, in ns.\n\n:type nanoseconds: int"
%feature("docstring") DHCPv4Protocol::RequestMaxRetriesGet "The number of Request retries.\n\n:rtype: int"
%feature("docstring") DHCPv4Protocol::RequestMaxRetriesSet "Sets the number of Request retries.\n\n:type retries: int"
%feature("docstring") DHCPv4Protocol::DHCPv4SessionInfoGet "The client's counters and lease; made on first use, then the same object.\n\n:rtype: DHCPv4SessionInfo"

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
