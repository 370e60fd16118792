#pragma once
// The counters of one result view, for every result class: a counter map of the server's wire
// form (a map of fixed capacity or a growable one) read by counter id, where a counter that the
// server did not report is absent, not zero, and reading it raises
// API::PrivateExceptions::CounterUnavailable with the id (which prints as the counter's name).
//
//     CounterValues<Stream::Counters> counters_;
//     long long PacketCountGet() const { return counters_.At(Stream::CounterId::PacketCount); }
//
// The view objects that hold them are kept across refreshes, so references held by scripts stay
// valid: FillView fills the view in a slot, and makes it only when the slot is empty.

#include <cstddef>
#include <type_traits>
#include <utility>

#include "core/ChildObject.h"
#include "core/PrivateExceptions.h"

namespace API {

template <class Counters> class CounterValues {
public:
    using Map = Counters;
    using Id = typename Counters::key_type;
    using Value = typename Counters::mapped_type;

    CounterValues() = default;
    explicit CounterValues(Counters counters) : counters_(std::move(counters)) {}

    // Replaces every counter.
    void Set(const Counters& counters) { counters_ = counters; }
    const Counters& Get() const noexcept { return counters_; }

    bool Has(Id id) const { return counters_.contains(id); }
    Value At(Id id) const { return Read(counters_, id); }
    // The same read on a map held elsewhere.
    static Value Read(const Counters& counters, Id id) {
        if (const Value* value = counters.find(id)) return *value;
        throw PrivateExceptions::CounterUnavailable(id);
    }

    // Whether a map of `size` counters can take one more: always for a growable map.
    static constexpr bool HasRoom(std::size_t size) noexcept {
        if constexpr (HasCapacity<Counters>::value)
            return size < Counters::capacity();
        else
            return true;
    }

private:
    template <class M, class = void> struct HasCapacity : std::false_type {};
    template <class M> struct HasCapacity<M, std::void_t<decltype(M::capacity())>> : std::true_type {};

    Counters counters_;
};

// Gives `counters` to the view in `slot`; an empty slot gets the view that `make()` returns
// (a new object, which the slot then owns).
template <class View, class Counters, class Make>
void FillView(ChildObject<View>& slot, const Counters& counters, Make make) {
    if (slot)
        slot->SetResults(counters);
    else
        slot = ChildObject<View>(make());
}

}  // namespace API
