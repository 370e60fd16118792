#pragma once
// The counters of one result view, for every result class: a counter map of the server's wire
// form (a map of fixed capacity, a growable one, or a standard map) read by counter id.
//
//     CounterValues<Stream::Counters> counters_;
//     long long PacketCountGet() const { return counters_.At(Stream::CounterId::PacketCount); }
//
// A counter that the server did not report is absent, not zero. What reading it gives is the
// one rule of the area, named by the map's second parameter (MissingCounter below); every area's
// result classes read their counters here, so that each area's rule is applied in one place.
// A getter that takes a default from its caller for a missing counter reads with `Or`.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "core/PrivateExceptions.h"
#include "core/WrappingArithmetic.h"

namespace API {

// What reading a counter that the reading lacks gives, per area:
// - Unavailable: API::PrivateExceptions::CounterUnavailable with the id, which prints as the
//   counter's name (a description shows "(unavailable)"). The rule of every area not named below.
// - KeyNotFound: std::runtime_error "Key not found in stats: <id in decimal>" (the IGMP and MLD
//   counters of the multicast area).
// - Zero: 0 (the interface monitor's counters).
enum class MissingCounter { Unavailable, KeyNotFound, Zero };

template <class Counters, MissingCounter Missing = MissingCounter::Unavailable> class CounterValues {
public:
    using Map = Counters;
    using Id = typename Counters::key_type;
    using Value = typename Counters::mapped_type;

    CounterValues() = default;
    explicit CounterValues(Counters counters) : counters_(std::move(counters)) {}

    // Replaces every counter.
    void Set(const Counters& counters) { counters_ = counters; }
    const Counters& Get() const noexcept { return counters_; }

    bool Has(Id id) const { return Find(counters_, id) != nullptr; }
    Value At(Id id) const { return Read(counters_, id); }
    // The counter, or `fallback` when the reading lacks it.
    Value Or(Id id, Value fallback) const {
        const Value* value = Find(counters_, id);
        return value != nullptr ? *value : fallback;
    }
    // Two counters added in two's complement, read in this order (the first missing one is the
    // one the rule reports).
    long long Sum(Id first, Id second) const {
        const long long a = At(first);
        return WrappingAdd(a, At(second));
    }
    // `later` minus `earlier` in two's complement, read in this order.
    long long Difference(Id later, Id earlier) const {
        const long long a = At(later);
        return WrappingSubtract(a, At(earlier));
    }
    // The same read on a map held elsewhere.
    static Value Read(const Counters& counters, Id id) {
        if (const Value* value = Find(counters, id)) return *value;
        if constexpr (Missing == MissingCounter::Zero) {
            return Value{};
        } else if constexpr (Missing == MissingCounter::KeyNotFound) {
            throw std::runtime_error("Key not found in stats: " + std::to_string(static_cast<long long>(id)));
        } else {
            throw PrivateExceptions::CounterUnavailable(id);
        }
    }

    // Whether a map of `size` counters can take one more: always for a growable map.
    static constexpr bool HasRoom(std::size_t size) noexcept {
        if constexpr (HasCapacity<Counters>::value)
            return size < Counters::capacity();
        else
            return true;
    }

private:
    // The wire maps answer a pointer (null for none), a standard map an iterator.
    static const Value* Find(const Counters& counters, Id id) {
        if constexpr (std::is_pointer_v<decltype(counters.find(id))>) {
            return counters.find(id);
        } else {
            const auto found = counters.find(id);
            return found == counters.end() ? nullptr : &found->second;
        }
    }

    template <class M, class = void> struct HasCapacity : std::false_type {};
    template <class M> struct HasCapacity<M, std::void_t<decltype(M::capacity())>> : std::true_type {};

    Counters counters_;
};

}  // namespace API
