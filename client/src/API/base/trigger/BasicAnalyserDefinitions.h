/*
 * Builds an analyser in three stages: server object, filter base, then an empty holder for the two
 * result objects. The result getters fill that holder on demand, ResultClear empties what it
 * holds, and Finalize takes the stages down in reverse.
 */
#pragma once
// The member definitions of BasicAnalyser.h, for the source of each class built on it, which
// instantiates the template for its traits (`template class BasicAnalyser<...>;`).

#include "core/ChildObject.h"
#include "trigger/BasicAnalyser.h"

namespace API {

template <class Traits> class BasicAnalyser<Traits>::Impl {
public:
    // Releases the children in the analyser's tear-down order.
    ~Impl() {
        // Explicit because members would otherwise be destroyed in reverse declaration order,
        // history first.
        snapshot.reset();
        history.reset();
    }

    ChildObject<Snapshot> snapshot;
    ChildObject<History> history;
};

template <class Traits>
template <class... BaseArguments>
BasicAnalyser<Traits>::BasicAnalyser(typename Traits::Owner& owner, const char* name, BaseArguments... arguments)
    : RemoteObject<typename Traits::Self, typename Traits::Destroy>(
          owner.getClient(),
          BasicAnalyser::RemoteObject::template created<typename Traits::Create>(owner)),
      Traits::Filter(owner, name, arguments...),
      impl_(std::make_unique<Impl>()) {}

template <class Traits> BasicAnalyser<Traits>::~BasicAnalyser() = default;

template <class Traits> void BasicAnalyser<Traits>::Finalize() {
    // Results go first, while their server object still exists; the filter base goes last.
    impl_.reset();
    this->releaseRemote();
    Traits::Filter::Finalize();
}

template <class Traits> void BasicAnalyser<Traits>::ResultClear() {
    Impl& i = *impl_;
    if constexpr (Traits::ClearFirst == ClearOrder::HereFirst) {
        if (i.history) i.history->Clear();
        // A result nobody requested is null and is skipped.
        if (i.snapshot) i.snapshot->Clear();
        this->template send<typename Traits::ClearCounters>();
    } else {
        // If this send throws, both results keep their readings.
        this->template send<typename Traits::ClearCounters>();
        if (i.snapshot) i.snapshot->Clear();
        if (i.history) i.history->Clear();
    }
}

template <class Traits> typename Traits::Snapshot* BasicAnalyser<Traits>::ResultGet() {
    Impl& i = *impl_;
    // The result constructors take the concrete class, hence the downcast to Self.
    return KeptOrMade(i.snapshot, [&] { return new Snapshot(static_cast<typename Traits::Self&>(*this)); });
}

template <class Traits> typename Traits::History* BasicAnalyser<Traits>::ResultHistoryGet() {
    Impl& i = *impl_;
    return KeptOrMade(i.history, [&] { return new History(static_cast<typename Traits::Self&>(*this)); });
}

}  // namespace API
