#include "trigger/OutOfSequence.h"

#include <stdexcept>

#include "core/ChildObject.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/OutOfSequence.h"
#include "trigger/OutOfSequenceResultHistory.h"
#include "trigger/OutOfSequenceResultSnapshot.h"

namespace API {

namespace Commands = Quorvane::Communication::OutOfSequence;

class OutOfSequence::Impl {
public:
    // Releases the children in the analyser's tear-down order.
    ~Impl() {
        snapshot.reset();
        history.reset();
    }

    std::string filter;
    ChildObject<OutOfSequenceResultSnapshot> snapshot;
    ChildObject<OutOfSequenceResultHistory> history;
};

OutOfSequence::OutOfSequence(ZephrodynePort& port)
    : TaggedRxCommands(port, "OutOfSequence", FrameTagType::SequenceNumber),
      ClientObject(port.getClient(), port.send<Commands::Create>()) {
    try {
        impl_ = std::make_unique<Impl>();
    } catch (...) {
        getClient()->send_no_return<Commands::Destroy>(getRemoteId());
        throw;
    }
}

OutOfSequence::~OutOfSequence() = default;

void OutOfSequence::Initialize() {
    RegisterAttributeImpl("Filter", [this] { return FilterGet(); });
    TaggedRx::Initialize();
}

void OutOfSequence::Finalize() {
    impl_.reset();
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    TaggedRx::Finalize();
}

OutOfSequence::Impl& OutOfSequence::impl() const {
    if (!impl_) throw std::runtime_error("OutOfSequence: used after Finalize");
    return *impl_;
}

void OutOfSequence::FilterSet(const std::string& filter) {
    Impl& i = impl();
    send<Commands::SetFilter>(filter);
    i.filter = filter;
    ResultClear();
}

std::string OutOfSequence::FilterGet() const { return impl().filter; }

void OutOfSequence::ResultClear() {
    Impl& i = impl();
    send<Commands::ClearCounters>();
    if (i.snapshot) i.snapshot->Clear();
    if (i.history) i.history->Clear();
}

OutOfSequenceResultSnapshot* OutOfSequence::ResultGet() {
    Impl& i = impl();
    if (!i.snapshot) i.snapshot = ChildObject<OutOfSequenceResultSnapshot>(new OutOfSequenceResultSnapshot(*this));
    return i.snapshot.Get();
}

OutOfSequenceResultHistory* OutOfSequence::ResultHistoryGet() {
    Impl& i = impl();
    if (!i.history) i.history = ChildObject<OutOfSequenceResultHistory>(new OutOfSequenceResultHistory(*this));
    return i.history.Get();
}

}  // namespace API

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

OutOfSequence* ZephrodynePort::RxOutOfSequenceBasicAdd() { return ChildAdd<OutOfSequence>(); }

std::vector<OutOfSequence*> ZephrodynePort::RxOutOfSequenceBasicGet() const { return ChildGet<OutOfSequence>(); }

void ZephrodynePort::RxOutOfSequenceBasicRemove(OutOfSequence& analyser) { ChildRemove(analyser); }

}  // namespace API
