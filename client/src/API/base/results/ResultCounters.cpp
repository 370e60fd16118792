/*
 * Ties attribute names to functions that each read one counter and turn it into text. Registration
 * calls no getter here: a counter is read when its function runs, so the text follows later
 * changes.
 */
#include "results/ResultCounters.h"

#include <string>
#include <utility>

#include "core/DataSize.h"
#include "core/Duration.h"
#include "core/MetaData.h"

namespace API {

void RegisterCounterAttributes(MetaData& object, const ResultCounters& result,
                               std::function<long long()> intervalDuration) {
    const auto size = [](long long bytes) { return MetaData::ToStringImpl(DataSize(bytes), MetaData::Identity<DataSize>()); };
    const auto duration = [](long long ns) { return MetaData::ToStringImpl(Duration(ns), MetaData::Identity<Duration>()); };
    // The functions copy this pointer, not the counters, so `result` must outlive its attributes
    // on `object`.
    const ResultCounters* r = &result;
    object.RegisterAttributeImpl("PacketCount", [r] { return std::to_string(r->PacketCountGet()); });
    object.RegisterAttributeImpl("ByteCount", [r, size] { return size(r->ByteCountGet()); });
    object.RegisterAttributeImpl("Timestamp", [r, duration] { return duration(r->TimestampGet()); });
    object.RegisterAttributeImpl("Timestamp.First", [r, duration] { return duration(r->TimestampFirstGet()); });
    object.RegisterAttributeImpl("Timestamp.Last", [r, duration] { return duration(r->TimestampLastGet()); });
    object.RegisterAttributeImpl("Framesize.Minimum", [r, size] { return size(r->FramesizeMinimumGet()); });
    object.RegisterAttributeImpl("Framesize.Maximum", [r, size] { return size(r->FramesizeMaximumGet()); });
    // Calling an empty std::function throws std::bad_function_call, hence the test. The function
    // is moved into the attribute, so whatever it refers to must live as long.
    if (intervalDuration)
        object.RegisterAttributeImpl("Interval.Duration",
                                     [interval = std::move(intervalDuration), duration] { return duration(interval()); });
}

}  // namespace API
