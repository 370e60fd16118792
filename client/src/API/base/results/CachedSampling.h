#pragma once
// The sampling settings of a server-side sample buffer (the interval and the number of samples
// the server keeps), kept on the client: a getter asks the server only while nothing is known,
// a setter sends first and keeps the value once the server took it. `Traits` names the four
// commands as CounterHistory does; the owner sends them (AbstractClientObject::send):
//
//     mutable CachedSampling<StreamHistoryTraits> sampling_;
//     long long SamplingIntervalDurationGet() const { return sampling_.IntervalDurationGet(stream_); }
//
// What counts as known is the traits' `Cache` (HistoryTraits.h): with UnknownMarker the server's
// -1 means "no value" and is not kept, so the next read asks again; with KeepAnswer every value
// the server gave or took is kept, -1 included.

#include <optional>
#include <type_traits>

#include "results/HistoryTraits.h"

namespace API {

template <class Traits> class CachedSampling {
    static_assert(std::is_base_of_v<HistoryTraits, Traits>, "a history's traits derive from HistoryTraits");

public:
    template <class Owner> long long IntervalDurationGet(const Owner& owner) {
        return Get<typename Traits::GetIntervalDuration>(owner, interval_);
    }
    template <class Owner> long long BufferLengthGet(const Owner& owner) {
        return Get<typename Traits::GetIntervalCount>(owner, length_);
    }

    // Keeps a value that the server took through some other way (see CounterHistory's setters).
    void IntervalDurationTaken(long long duration) noexcept { interval_ = duration; }
    void BufferLengthTaken(long long length) noexcept { length_ = length; }

private:
    static constexpr bool KeepsMarker = Traits::Cache == SamplingCache::KeepAnswer;
    static constexpr long long Unknown = -1;

    template <class Command, class Owner> static long long Get(const Owner& owner, std::optional<long long>& cached) {
        if (!cached || (!KeepsMarker && *cached == Unknown)) cached = owner.template send<Command>();
        return *cached;
    }

    std::optional<long long> interval_;
    std::optional<long long> length_;
};

}  // namespace API
