#include "latency/LatencyBasic.h"

#include "latency/LatencyBasicResultHistory.h"
#include "latency/LatencyBasicResultSnapshot.h"
#include "port/ZephrodynePort.h"
#include "trigger/BasicAnalyserDefinitions.h"

namespace API {

template class BasicAnalyser<Detail::PortLatencyBasic>;

LatencyBasic::LatencyBasic(ZephrodynePort& port) : BasicAnalyser(port, "LatencyBasic") {}

LatencyBasic::~LatencyBasic() = default;

}  // namespace API

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

LatencyBasic* ZephrodynePort::RxLatencyBasicAdd() { return ChildAdd<LatencyBasic>(); }

std::vector<LatencyBasic*> ZephrodynePort::RxLatencyBasicGet() const { return ChildGet<LatencyBasic>(); }

void ZephrodynePort::RxLatencyBasicRemove(LatencyBasic& analyser) { ChildRemove(analyser); }

}  // namespace API
