/*
 * Holds the counters of one receive class, prints them as attributes, and computes the all-frames
 * counters from the unicast and broadcast ones. The getters and the printed attributes read the
 * same held counters, which SetResults replaces as a whole. MergeRxAll touches no view object: it
 * indexes both input maps by id, combines each pair under the rule for that id, logging doubtful
 * data on the way, and returns a new map. Its caller has to store that map in a view.
 */
#include "port/ZephrodynePortResultRxData.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <utility>

#include "results/CounterSnapshot.h"
#include "core/DataSize.h"
#include "core/Duration.h"
#include "core/PrivateExceptions.h"
#include "core/WrappingArithmetic.h"
#include "Quorvane/Logging/Logging.h"

namespace API {
namespace {

using Id = Quorvane::Communication::Port::CounterId;
using Counters = ZephrodynePortResultRxData::Counters;

void Warn(const char* text) { QUORVANE_LOG(Quorvane::Logging::WARNING) << text; }

const char* const OldServer = "An old server version is detected! Please update your server!";
// Differs from OldServer by a second space between the sentences, so merging the two constants
// would change the logged text.
const char* const OldServerTimestamp = "An old server version is detected!  Please update your server!";
const char* const TimestampConflict =
    "Invalid unicast/broadcast timestamp received, selecting unicast timestamp. Please update your server!";
const char* const IntervalConflict =
    "Invalid unicast/broadcast interval duration received, selecting unicast interval duration. Please update "
    "your server!";

// Where each id merged into the all-frames counters (100, 110, ..., 170) stands in `counters`,
// by slot (id - 100) / 10: its first entry (as find gives it) or none. One pass over the map
// instead of a scan per id.
std::array<const long long*, 8> MergedIdSlots(const Counters& counters) {
    // Starts with null pointers, which mean "not in the map". The filled ones point into the value
    // list of `counters`, so they hold only as long as that map lives unchanged.
    std::array<const long long*, 8> slots{};
    const auto& keys = counters.keys();
    const auto& values = counters.values();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int id = static_cast<int>(keys[i]);
        // Keeps the slot index within 0 to 7: id 130 goes to slot 3, while 125 fails the remainder
        // test and 180 the range test.
        if (id < 100 || id > 170 || id % 10 != 0) continue;
        const long long*& slot = slots[static_cast<std::size_t>((id - 100) / 10)];
        // On a duplicate id the first entry wins; later ones are ignored.
        if (slot == nullptr) slot = &values[i];
    }
    return slots;
}

}  // namespace

ZephrodynePortResultRxData::ZephrodynePortResultRxData(AbstractObject& owner, CounterType type, Counters counters)
    : AbstractObject(owner, "ZephrodynePortResultRxData"), type_(type), counters_(std::move(counters)) {}

ZephrodynePortResultRxData::~ZephrodynePortResultRxData() = default;

void ZephrodynePortResultRxData::RegisterAttributes() {
    using Self = ZephrodynePortResultRxData;
    RegisterAttribute("Counter.Type", &Self::CounterTypeGet);
    RegisterAttribute("PacketCount", &Self::PacketCountGet);
    // The lambdas call the getters when they run, so the text follows the counters held at that
    // moment. The DataSize and Duration wrappers affect the printed form alone; the getters return
    // plain numbers.
    RegisterAttributeImpl("ByteCount", [this] { return ToStringImpl(DataSize(ByteCountGet()), Identity<DataSize>()); });
    RegisterAttributeImpl("ByteCount.WithCRC",
                          [this] { return ToStringImpl(DataSize(ByteCountWithCRCGet()), Identity<DataSize>()); });
    RegisterAttributeImpl("Timestamp", [this] { return ToStringImpl(Duration(TimestampGet()), Identity<Duration>()); });
    RegisterAttributeImpl("Timestamp.First",
                          [this] { return ToStringImpl(Duration(TimestampFirstGet()), Identity<Duration>()); });
    RegisterAttributeImpl("Timestamp.Last",
                          [this] { return ToStringImpl(Duration(TimestampLastGet()), Identity<Duration>()); });
    RegisterAttributeImpl("Framesize.Minimum",
                          [this] { return ToStringImpl(DataSize(FramesizeMinimumGet()), Identity<DataSize>()); });
    RegisterAttributeImpl("Framesize.Maximum",
                          [this] { return ToStringImpl(DataSize(FramesizeMaximumGet()), Identity<DataSize>()); });
    RegisterAttributeImpl("Interval.Duration",
                          [this] { return ToStringImpl(Duration(IntervalDurationGet()), Identity<Duration>()); });
    AbstractObject::RegisterAttributes();
}

void ZephrodynePortResultRxData::Finalize() { AbstractObject::Finalize(); }

void ZephrodynePortResultRxData::SetResults(const Counters& counters) { counters_.Set(counters); }

ZephrodynePortResultRxData::CounterType ZephrodynePortResultRxData::CounterTypeGet() const { return type_; }

const Counters& ZephrodynePortResultRxData::CountersGet() const { return counters_.Get(); }

long long ZephrodynePortResultRxData::PacketCountGet() const { return counters_.At(Id::PacketCount); }
long long ZephrodynePortResultRxData::ByteCountGet() const { return counters_.At(Id::ByteCount); }
// Needs both counters: without a packet count this getter raises even when the byte count is
// there. For 1000 bytes in 10 packets it gives 1000 + 4 * 10 = 1040. The product is formed
// unsigned, because a signed overflow would be undefined.
long long ZephrodynePortResultRxData::ByteCountWithCRCGet() const {
    const long long bytes = counters_.At(Id::ByteCount);
    const long long packets = counters_.At(Id::PacketCount);
    // In two's complement, as every counter sum: the counts are the server's.
    return WrappingAdd(bytes, static_cast<long long>(4 * static_cast<std::uint64_t>(packets)));
}
long long ZephrodynePortResultRxData::TimestampGet() const { return counters_.At(Id::Timestamp); }
long long ZephrodynePortResultRxData::TimestampFirstGet() const { return counters_.At(Id::TimestampFirst); }
long long ZephrodynePortResultRxData::TimestampLastGet() const { return counters_.At(Id::TimestampLast); }
int ZephrodynePortResultRxData::FramesizeMinimumGet() const {
    return static_cast<int>(counters_.At(Id::FramesizeMinimum));
}
int ZephrodynePortResultRxData::FramesizeMaximumGet() const {
    return static_cast<int>(counters_.At(Id::FramesizeMaximum));
}
long long ZephrodynePortResultRxData::IntervalDurationGet() const { return counters_.At(Id::IntervalDuration); }

std::string ConvertCounterType(ZephrodynePortResultRxData::CounterType type) {
    switch (type) {
        case ZephrodynePortResultRxData::RxBroadcast: return "RxBroadcast";
        case ZephrodynePortResultRxData::RxUnicast: return "RxUnicast";
        case ZephrodynePortResultRxData::RxAll: return "RxAll";
    }
    // The enum has a fixed underlying type, so a cast can give it any int; such values fall
    // through the switch to here.
    return "UNKNOWN";
}

// Without this overload the unscoped enum would be streamed as its number.
std::ostream& operator<<(std::ostream& out, ZephrodynePortResultRxData::CounterType type) {
    return out << ConvertCounterType(type);
}

namespace Detail {

Counters MergeRxAll(const Counters& unicast, const Counters& broadcast,
                    const std::function<long long()>& samplingInterval) {
    // One slot per id of the loop below, in ascending id order (the ids run from 100 to 170 in
    // steps of 10).
    static_assert(static_cast<int>(Id::PacketCount) == 100 && static_cast<int>(Id::IntervalDuration) == 170,
                  "the merged ids are 100, 110, ..., 170");
    struct Merged {
        std::array<long long, 8> values{};
        std::array<bool, 8> present{};
        std::size_t count = 0;
        std::size_t size() const noexcept { return count; }
        // Like a map's, this operator creates the entry it is asked for, so even a read marks the
        // id as present. The id must be one of 100, 110, ..., 170, since the slot is not
        // range-checked.
        long long& operator[](Id id) {
            const std::size_t slot = static_cast<std::size_t>((static_cast<int>(id) - 100) / 10);
            if (!present[slot]) {
                present[slot] = true;
                ++count;
            }
            return values[slot];
        }
    } merged;

    const std::array<const long long*, 8> unicastSlots = MergedIdSlots(unicast);
    const std::array<const long long*, 8> broadcastSlots = MergedIdSlots(broadcast);
    // Ids in the order of their checks, so that the warnings come out in that order.
    for (const Id id : {Id::Timestamp, Id::ByteCount, Id::PacketCount, Id::FramesizeMaximum, Id::FramesizeMinimum,
                        Id::TimestampLast, Id::TimestampFirst, Id::IntervalDuration}) {
        const std::size_t slot = static_cast<std::size_t>((static_cast<int>(id) - 100) / 10);
        const long long* inUnicast = unicastSlots[slot];
        const long long* inBroadcast = broadcastSlots[slot];
        const bool inU = inUnicast != nullptr;
        const bool inB = inBroadcast != nullptr;
        // A missing counter reads as 0 here; the cases that must tell missing from zero test inU
        // and inB.
        const long long u = inU ? *inUnicast : 0;
        const long long b = inB ? *inBroadcast : 0;
        switch (id) {
            case Id::PacketCount:
            case Id::ByteCount:
                if (!inU && !inB) Warn(OldServer);
                // Stored even when both sides are missing, so the merged packet and byte counts
                // are present, as 0 in that case. With one side missing the sum is the other
                // side's count, without a warning.
                merged[id] = WrappingAdd(u, b);
                break;
            case Id::Timestamp:
                if (!inU && !inB) {
                    Warn(OldServer);
                    // Leaves the case here so that a time stamp missing on both sides is warned
                    // about once, not twice.
                    merged[id] = 0;
                    break;
                }
                if (u == 0 || b == 0) Warn(OldServerTimestamp);
                if (u != 0 && b != 0 && u != b) Warn(TimestampConflict);
                // Takes unicast unless it is 0 or missing: 500 and 700 give 500 with the conflict
                // warning, 0 and 700 give 700 with the old-server one.
                merged[id] = u != 0 ? u : b;
                break;
            case Id::TimestampFirst:
            case Id::FramesizeMinimum:
                // A missing side must not take part as 0, which would win the minimum: with
                // broadcast 64 alone the result is 64. With neither side the id stays absent.
                if (inU || inB) merged[id] = !inU ? b : !inB ? u : std::min(u, b);
                break;
            case Id::TimestampLast:
            case Id::FramesizeMaximum:
                // Same rule for the larger value: 1518 and 64 give 1518, and one side alone is
                // taken as it is.
                if (inU || inB) merged[id] = !inU ? b : !inB ? u : std::max(u, b);
                break;
            case Id::IntervalDuration:
                if (!inU && !inB) {
                    // This id comes last in the loop, so all other warnings are out before the
                    // callback can fail. An error leaves the function without a result.
                    FillIntervalDuration<Counters>(merged, id, samplingInterval);
                } else if (u != 0 && (u == b || b == 0)) {
                    // Both sides agree, or broadcast is 0 or missing: 1000 and 0 give 1000 without
                    // a warning.
                    merged[id] = u;
                } else if (u == 0 && b != 0) {
                    merged[id] = b;
                } else {
                    // Reached by two different non-zero durations, where 1000 and 2000 give 1000,
                    // and also when the reported durations are all 0.
                    Warn(IntervalConflict);
                    merged[id] = u;
                }
                break;
        }
    }
    // The ids in ascending order, each once: the two lists are the map.
    Counters::Keys keys;
    Counters::Values values;
    for (std::size_t slot = 0; slot < merged.values.size(); ++slot) {
        // An id that was never stored stays out of the result, so it is absent there rather than
        // zero.
        if (!merged.present[slot]) continue;
        // Reverses the slot formula: slot 3 becomes id 130. Keys and values are appended together,
        // so equal indexes belong together.
        keys.push_back(static_cast<Id>(100 + 10 * static_cast<int>(slot)));
        values.push_back(merged.values[slot]);
    }
    return Counters(std::move(keys), std::move(values));
}

}  // namespace Detail
}  // namespace API
