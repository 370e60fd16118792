#include "trigger/TriggerBasic.h"

#include "core/ChildObject.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/Trigger.h"
#include "trigger/TriggerBasicResultHistory.h"
#include "trigger/TriggerBasicResultSnapshot.h"

namespace API {

namespace Commands = Quorvane::Communication::Trigger;

class TriggerBasic::Impl {
public:
    // Releases the children in the trigger's tear-down order.
    ~Impl() {
        snapshot.reset();
        history.reset();
    }

    ChildObject<TriggerBasicResultSnapshot> snapshot;
    ChildObject<TriggerBasicResultHistory> history;
    std::string filter;
};

TriggerBasic::TriggerBasic(ZephrodynePort& port)
    : Trigger(port, "TriggerBasic"),
      RemoteObject(port.getClient(), port.send<Commands::CreateBasic>()),
      impl_(std::make_unique<Impl>()) {}

TriggerBasic::~TriggerBasic() = default;

void TriggerBasic::RegisterAttributes() {
    Trigger::RegisterAttributes();
    RegisterAttributeImpl("Filter", [this] { return FilterGet(); });
}

void TriggerBasic::Finalize() {
    impl_.reset();
    ReleaseRemote();
    Trigger::Finalize();
}

TriggerBasic::Impl& TriggerBasic::impl() const { return Live(impl_); }

void TriggerBasic::FilterSet(const std::string& filter) {
    Impl& i = impl();
    send<Commands::SetFilter>(filter);
    i.filter = filter;
    ResultClear();
}

std::string TriggerBasic::FilterGet() const { return impl().filter; }

void TriggerBasic::ResultClear() {
    Impl& i = impl();
    if (i.snapshot) i.snapshot->Clear();
    if (i.history) i.history->Clear();
    send<Commands::ClearCounters>();
}

TriggerBasicResultSnapshot* TriggerBasic::ResultGet() {
    Impl& i = impl();
    if (!i.snapshot) i.snapshot = ChildObject<TriggerBasicResultSnapshot>(new TriggerBasicResultSnapshot(*this));
    return i.snapshot.Get();
}

TriggerBasicResultHistory* TriggerBasic::ResultHistoryGet() {
    Impl& i = impl();
    if (!i.history) i.history = ChildObject<TriggerBasicResultHistory>(new TriggerBasicResultHistory(*this));
    return i.history.Get();
}

}  // namespace API

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

TriggerBasic* ZephrodynePort::RxTriggerBasicAdd() { return ChildAdd<TriggerBasic>(); }

std::vector<TriggerBasic*> ZephrodynePort::RxTriggerBasicGet() const { return ChildGet<TriggerBasic>(); }

void ZephrodynePort::RxTriggerBasicRemove(TriggerBasic& trigger) { ChildRemove(trigger); }

}  // namespace API
