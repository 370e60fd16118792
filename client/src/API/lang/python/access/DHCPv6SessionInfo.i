// What a port's DHCPv6 client has done. The object belongs to its DHCPv6 client; scripts get it
// from DHCPv6Protocol_DHCPv6SessionInfoGet, refresh it with AbstractObject_Refresh and never
// create or delete it.

%{
#include "access/DHCPv6SessionInfo.h"
%}

namespace API {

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
