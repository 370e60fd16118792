#pragma once
// The counters of an ICMPv6 echo session (EchoSessionInfo.h), read with
// "ICMPv6.SessionInfo.GetCumulativeSnapshot" (batched with its "/Batch" form) or, from older
// servers, "ICMPv6.GetStats".

#include "core/Proxy.h"
#include "icmp/EchoTraits.h"
#include "icmp/EchoSessionInfo.h"

namespace API {

class ICMPv6EchoSessionInfo final : public EchoSessionInfo<ICMPv6EchoTraits>,
                                    public proxy::Proxiable<ICMPv6EchoSessionInfo> {
public:
    // Named "ICMPv6EchoSessionInfo" below `session`; reads the counters once.
    explicit ICMPv6EchoSessionInfo(ICMPv6EchoSession& session);
    ~ICMPv6EchoSessionInfo() override;
};

}  // namespace API
