// The endpoint agent's typed Add, Get and Remove of each kind of scenario child (declared in
// coordination/Ambrovant.h), over its generic child lists (coordination/AgentChildLists.h).
//
// They live here, above the subsystem folders, because each needs its child's class complete
// (its constructor, its kind), and the agent's folder sits below the folders of those classes.

#include <vector>

#include "coordination/Ambrovant.h"
#include "http/HTTPClientMobile.h"
#include "latency/LatencyBasicMobile.h"
#include "latency/LatencyDistributionMobile.h"
#include "stream/StreamMobile.h"
#include "trigger/TriggerBasicMobile.h"

namespace API {

StreamMobile* Ambrovant::TxStreamAdd() { return ChildAdd<StreamMobile>(); }

std::vector<StreamMobile*> Ambrovant::TxStreamGet() { return ChildGet<StreamMobile>(); }

void Ambrovant::TxStreamRemove(StreamMobile& stream) { ChildRemove(stream); }

HTTPClientMobile* Ambrovant::ProtocolHttpClientAdd() { return ChildAdd<HTTPClientMobile>(); }

std::vector<HTTPClientMobile*> Ambrovant::ProtocolHttpClientGet() { return ChildGet<HTTPClientMobile>(); }

void Ambrovant::ProtocolHttpClientRemove(HTTPClientMobile& client) { ChildRemove(client); }

TriggerBasicMobile* Ambrovant::RxTriggerBasicAdd() { return ChildAdd<TriggerBasicMobile>(); }

std::vector<TriggerBasicMobile*> Ambrovant::RxTriggerBasicGet() { return ChildGet<TriggerBasicMobile>(); }

void Ambrovant::RxTriggerBasicRemove(TriggerBasicMobile& trigger) { ChildRemove(trigger); }

LatencyBasicMobile* Ambrovant::RxLatencyBasicAdd() { return ChildAdd<LatencyBasicMobile>(); }

std::vector<LatencyBasicMobile*> Ambrovant::RxLatencyBasicGet() { return ChildGet<LatencyBasicMobile>(); }

void Ambrovant::RxLatencyBasicRemove(LatencyBasicMobile& analyser) { ChildRemove(analyser); }

LatencyDistributionMobile* Ambrovant::RxLatencyDistributionAdd() { return ChildAdd<LatencyDistributionMobile>(); }

std::vector<LatencyDistributionMobile*> Ambrovant::RxLatencyDistributionGet() {
    return ChildGet<LatencyDistributionMobile>();
}

void Ambrovant::RxLatencyDistributionRemove(LatencyDistributionMobile& analyser) { ChildRemove(analyser); }

}  // namespace API
