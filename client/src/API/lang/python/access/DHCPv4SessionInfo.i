// What a port's DHCPv4 client has done. The object belongs to its DHCPv4 client; scripts get it
// from DHCPv4Protocol_DHCPv4SessionInfoGet, refresh it with AbstractObject_Refresh and never
// create or delete it.

%{
#include "access/DHCPv4SessionInfo.h"
%}

namespace API {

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
