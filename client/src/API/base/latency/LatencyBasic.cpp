#include "latency/LatencyBasic.h"

#include <stdexcept>

#include "core/ChildObject.h"
#include "latency/LatencyBasicResultHistory.h"
#include "latency/LatencyBasicResultSnapshot.h"
#include "port/ZephrodynePort.h"

namespace API {

namespace Commands = Quorvane::Communication::Latency::Basic;

class LatencyBasic::Impl {
public:
    // Releases the children in the analyser's tear-down order.
    ~Impl() {
        snapshot.reset();
        history.reset();
    }

    std::string filter;
    ChildObject<LatencyBasicResultSnapshot> snapshot;
    ChildObject<LatencyBasicResultHistory> history;
};

LatencyBasic::LatencyBasic(ZephrodynePort& port)
    : TaggedRxCommands(port, "LatencyBasic"), ClientObject(port.getClient(), port.send<Commands::Create>()) {
    try {
        impl_ = std::make_unique<Impl>();
    } catch (...) {
        getClient()->send_no_return<Commands::Destroy>(getRemoteId());
        throw;
    }
}

LatencyBasic::~LatencyBasic() = default;

void LatencyBasic::Initialize() {
    RegisterAttributeImpl("Filter", [this] { return FilterGet(); });
    TaggedRxCommands::Initialize();
}

void LatencyBasic::Finalize() {
    impl_.reset();
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    TaggedRxCommands::Finalize();
}

LatencyBasic::Impl& LatencyBasic::impl() const {
    if (!impl_) throw std::runtime_error("LatencyBasic: used after Finalize");
    return *impl_;
}

void LatencyBasic::FilterSet(const std::string& filter) {
    Impl& i = impl();
    send<Commands::SetFilter>(filter);
    i.filter = filter;
    ResultClear();
}

std::string LatencyBasic::FilterGet() const { return impl().filter; }

void LatencyBasic::ResultClear() {
    Impl& i = impl();
    send<Commands::ClearCounters>();
    if (i.history) i.history->Clear();
    if (i.snapshot) i.snapshot->Clear();
}

LatencyBasicResultSnapshot* LatencyBasic::ResultGet() {
    Impl& i = impl();
    if (!i.snapshot) i.snapshot = ChildObject<LatencyBasicResultSnapshot>(new LatencyBasicResultSnapshot(*this));
    return i.snapshot.Get();
}

LatencyBasicResultHistory* LatencyBasic::ResultHistoryGet() {
    Impl& i = impl();
    if (!i.history) i.history = ChildObject<LatencyBasicResultHistory>(new LatencyBasicResultHistory(*this));
    return i.history.Get();
}

}  // namespace API

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

LatencyBasic* ZephrodynePort::RxLatencyBasicAdd() { return ChildAdd<LatencyBasic>(); }

std::vector<LatencyBasic*> ZephrodynePort::RxLatencyBasicGet() const { return ChildGet<LatencyBasic>(); }

void ZephrodynePort::RxLatencyBasicRemove(LatencyBasic& analyser) { ChildRemove(analyser); }

}  // namespace API
