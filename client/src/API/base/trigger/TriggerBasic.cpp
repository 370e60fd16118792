/*
 * Emits the shared analyser code for triggers owned by a port; the constructor adds only the owner
 * and the object name.
 */
#include "trigger/TriggerBasic.h"

#include "port/ZephrodynePort.h"
#include "trigger/BasicAnalyserDefinitions.h"
#include "trigger/TriggerBasicResultHistory.h"
#include "trigger/TriggerBasicResultSnapshot.h"

namespace API {

template class BasicAnalyser<Detail::PortTriggerBasic>;

TriggerBasic::TriggerBasic(ZephrodynePort& port) : BasicAnalyser(port, "TriggerBasic") {}

TriggerBasic::~TriggerBasic() = default;

}  // namespace API
