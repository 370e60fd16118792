// What a port's DHCPv4 client has done. The object belongs to its DHCPv4 client; scripts get it
// from DHCPv4Protocol_DHCPv4SessionInfoGet, refresh it with AbstractObject_Refresh and never
// create or delete it.

%{
#include "access/DHCPv4SessionInfo.h"
%}

namespace API {

%feature("docstring") DHCPv4SessionInfo "The counters and lease of a port's DHCPv4 client; the counters are those of the last refresh."
%feature("docstring") DHCPv4SessionInfo::RxGet "DHCP messages received, at the last refresh.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::TxGet "DHCP messages sent, at the last refresh.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::DiscoverTimestampLastGet "Time of the last Discover in ns, at the last refresh.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::OfferTimestampLastGet "Time of the last Offer in ns, at the last refresh.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::RequestTimestampLastGet "Time of the last Request in ns, at the last refresh.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::AckTimestampLastGet "Time of the last Ack in ns, at the last refresh.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::RefreshTimestampGet "The server's time of the last refresh in ns.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::SiAddrGet "The next-server address, asked from the server.\n\n:rtype: str"
%feature("docstring") DHCPv4SessionInfo::GiAddrGet "The relay agent address, asked from the server.\n\n:rtype: str"
%feature("docstring") DHCPv4SessionInfo::DHCPServerAddrGet "The DHCP server's address, asked from the server.\n\n:rtype: str"
%feature("docstring") DHCPv4SessionInfo::DHCPOptionGet "The received options by number, asked from the server.\n\n:rtype: Int64StringMap"
%feature("docstring") DHCPv4SessionInfo::LeaseTimeGet "The lease time in ns, asked from the server.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::TransactionIDGet "The transaction id, asked from the server (signed 32-bit).\n\n:rtype: int"

class DHCPv4SessionInfo : public AbstractObject {
public:
    int64_t RxGet() const;
    int64_t TxGet() const;
    int64_t DiscoverTimestampLastGet() const;
    int64_t OfferTimestampLastGet() const;
    int64_t RequestTimestampLastGet() const;
    int64_t AckTimestampLastGet() const;
    int64_t RefreshTimestampGet() const;
    std::string SiAddrGet() const;
    std::string GiAddrGet() const;
    std::string DHCPServerAddrGet() const;
    // Written with long long: the wrapper's code then names the API's own map type (int64_t is long
    // for the compiler), and the result is an Int64StringMap all the same.
    std::map< long long, std::string > DHCPOptionGet() const;
    int64_t LeaseTimeGet() const;
    int64_t TransactionIDGet() const;
};

}  // namespace API
