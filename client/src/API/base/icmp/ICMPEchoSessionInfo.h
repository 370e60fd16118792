#pragma once
// The counters of an ICMP echo session (EchoSessionInfo.h), read with
// "ICMPv4.SessionInfo.GetCumulativeSnapshot" (batched with its "/Batch" form) or, from older
// servers, "ICMPv4.GetStats".

#include "core/Proxy.h"
#include "icmp/EchoTraits.h"
#include "icmp/EchoSessionInfo.h"

namespace API {

class ICMPEchoSessionInfo final : public EchoSessionInfo<ICMPv4EchoTraits>, public proxy::Proxiable<ICMPEchoSessionInfo> {
public:
    // Named "ICMPEchoSessionInfo" below `session`; reads the counters once.
    explicit ICMPEchoSessionInfo(ICMPEchoSession& session);
    ~ICMPEchoSessionInfo() override;
};

}  // namespace API
