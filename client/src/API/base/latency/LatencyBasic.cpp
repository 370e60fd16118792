/*
 * Builds the port's basic latency analyser by handing the port and object name to the shared
 * BasicAnalyser template.
 */
#include "latency/LatencyBasic.h"

#include "latency/LatencyBasicResultHistory.h"
#include "latency/LatencyBasicResultSnapshot.h"
#include "port/ZephrodynePort.h"
#include "trigger/BasicAnalyserDefinitions.h"

namespace API {

// Emits the template's members here, so the result classes they handle must be complete: hence the
// snapshot and history includes.
template class BasicAnalyser<Detail::PortLatencyBasic>;

LatencyBasic::LatencyBasic(ZephrodynePort& port) : BasicAnalyser(port, "LatencyBasic") {}

LatencyBasic::~LatencyBasic() = default;

}  // namespace API
