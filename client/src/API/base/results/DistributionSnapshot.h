#pragma once
// A reading with a distribution: the counters of a CounterSnapshot and, beside them, counts per
// key that the same reply carries (frames per frame size, for example). Both are taken from one
// reply together, whole or not at all, and cleared together.
//
// `Distribution` names where a record keeps its counts, in traits derived from
// DistributionTraits<Key> (the counts' key):
//
//     struct SizeCounts : DistributionTraits<int> {          // a frame size in bytes
//         template <class Record> static const std::map<int, long long>& Of(const Record& record) {
//             return record.sizeCounts;
//         }
//     };
//     DistributionSnapshot<SingleViewTraits<Frame::Counters>, SizeCounts> reading_;
//     reading_.Accept(owner, record, samplingInterval);
//     reading_.CountGet(64);                                 // 0 for a key without a count
//
// Only the counts reported are kept: a key the reply does not name reads 0.
//
// Counts that the record keeps as a plain list (one count per position, as latency buckets)
// name that list type as `Counts` in their traits; they are held as the record gives them.

#include <cstddef>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "results/CounterSnapshot.h"

namespace API {

// What a distribution states about itself, with the defaults. Every distribution derives from
// DistributionTraits of its key and states what is its own (at least `Of`, above).
template <class K> struct DistributionTraits {
    // The key of a count.
    using Key = K;
    // How the counts are held: by default the keys reported, each with its count.
    using Counts = std::map<K, long long>;
};

// The per-size frame counts of a record that carries them as `sizeCounts`.
struct SizeCounts : DistributionTraits<int> {
    template <class Record> static const std::map<int, long long>& Of(const Record& record) {
        return record.sizeCounts;
    }
};

// The packet counts per latency bucket of a record that carries them as `buckets`, in the
// server's bucket order.
struct BucketCounts : DistributionTraits<std::size_t> {
    using Counts = std::vector<long long>;
    template <class Record> static const Counts& Of(const Record& record) { return record.buckets; }
};

template <class Traits, class Distribution> class DistributionSnapshot : public CounterSnapshot<Traits> {
    static_assert(std::is_base_of_v<DistributionTraits<typename Distribution::Key>, Distribution>,
                  "a distribution's traits derive from DistributionTraits");

public:
    using Key = typename Distribution::Key;
    using Counts = typename Distribution::Counts;

    // Takes the counters (see CounterSnapshot::Accept) and the counts of `record`, together: the
    // counts go with the reply's refresh time stamp, so when the counters are refused they stay
    // as they were too.
    template <class Owner, class Record>
    void Accept(Owner& owner, const Record& record, const SamplingInterval& samplingInterval,
                FillFailure onFillFailure = FillFailure::KeepsReading) {
        Counts counts(Distribution::Of(record).begin(), Distribution::Of(record).end());
        CounterSnapshot<Traits>::Accept(owner, record, samplingInterval, onFillFailure,
                                        [&] { counts_ = std::move(counts); });
    }

    // Empty views, no counts and a refresh time stamp of 0.
    template <class Owner> void Clear(Owner& owner) {
        CounterSnapshot<Traits>::Clear(owner);
        counts_.clear();
    }

    // The count of `key`; 0 when the last reply named none.
    long long CountGet(const Key& key) const {
        if constexpr (std::is_same_v<Counts, std::map<Key, long long>>) {
            const auto found = counts_.find(key);
            return found == counts_.end() ? 0 : found->second;
        } else {
            return key < counts_.size() ? counts_[key] : 0;
        }
    }
    const Counts& CountsGet() const noexcept { return counts_; }

private:
    Counts counts_;
};

}  // namespace API
