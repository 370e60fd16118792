// What a port's DHCPv6 client has done. The object belongs to its DHCPv6 client; scripts get it
// from DHCPv6Protocol_DHCPv6SessionInfoGet, refresh it with AbstractObject_Refresh and never
// create or delete it.

%{
#include "access/DHCPv6SessionInfo.h"
%}

namespace API {

%feature("docstring") DHCPv6SessionInfo "The counters of a port's DHCPv6 client, as of the last refresh."
%feature("docstring") DHCPv6SessionInfo::RxGet "DHCP messages received.\n\n:rtype: int"
%feature("docstring") DHCPv6SessionInfo::TxGet "DHCP messages sent.\n\n:rtype: int"
%feature("docstring") DHCPv6SessionInfo::SolicitTimestampLastGet "Time of the last Solicit in ns.\n\n:rtype: int"
%feature("docstring") DHCPv6SessionInfo::AdvertiseTimestampLastGet "Time of the last Advertise in ns.\n\n:rtype: int"
%feature("docstring") DHCPv6SessionInfo::RequestTimestampLastGet "Time of the last Request in ns.\n\n:rtype: int"
%feature("docstring") DHCPv6SessionInfo::ReplyTimestampLastGet "Time of the last Reply in ns.\n\n:rtype: int"
%feature("docstring") DHCPv6SessionInfo::RefreshTimestampGet "The server's time of the last refresh in ns.\n\n:rtype: int"

class DHCPv6SessionInfo : public AbstractObject {
public:
    int64_t RxGet() const;
    int64_t TxGet() const;
    int64_t SolicitTimestampLastGet() const;
    int64_t AdvertiseTimestampLastGet() const;
    int64_t RequestTimestampLastGet() const;
    int64_t ReplyTimestampLastGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
