#include "trigger/TriggerBasic.h"

#include <stdexcept>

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
    : Trigger(port, "TriggerBasic"), ClientObject(port.getClient(), port.send<Commands::CreateBasic>()) {
    try {
        impl_ = std::make_unique<Impl>();
    } catch (...) {
        getClient()->send_no_return<Commands::Destroy>(getRemoteId());
        throw;
    }
}

TriggerBasic::~TriggerBasic() = default;

void TriggerBasic::Initialize() {
    RegisterAttributeImpl("Filter", [this] { return FilterGet(); });
    Trigger::Initialize();
}

void TriggerBasic::Finalize() {
    impl_.reset();
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    Trigger::Finalize();
}

TriggerBasic::Impl& TriggerBasic::impl() const {
    if (!impl_) throw std::runtime_error("TriggerBasic: used after Finalize");
    return *impl_;
}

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
