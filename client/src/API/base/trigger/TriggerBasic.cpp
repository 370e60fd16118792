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

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

TriggerBasic* ZephrodynePort::RxTriggerBasicAdd() { return ChildAdd<TriggerBasic>(); }

std::vector<TriggerBasic*> ZephrodynePort::RxTriggerBasicGet() const { return ChildGet<TriggerBasic>(); }

void ZephrodynePort::RxTriggerBasicRemove(TriggerBasic& trigger) { ChildRemove(trigger); }

}  // namespace API
