#include "results/ResultCounters.h"

#include <string>
#include <utility>

#include "core/DataSize.h"
#include "core/Duration.h"
#include "core/MetaData.h"

namespace API {

void RegisterCounterAttributes(MetaData& object, const ResultCounters& result,
                               std::function<long long()> intervalDuration) {
    const auto size = [](long long bytes) { return MetaData::AttributeText(DataSize(bytes), MetaData::Identity<DataSize>()); };
    const auto duration = [](long long ns) { return MetaData::AttributeText(Duration(ns), MetaData::Identity<Duration>()); };
    const ResultCounters* r = &result;
    object.RegisterAttributeGetter("PacketCount", [r] { return std::to_string(r->PacketCountGet()); });
    object.RegisterAttributeGetter("ByteCount", [r, size] { return size(r->ByteCountGet()); });
    object.RegisterAttributeGetter("Timestamp", [r, duration] { return duration(r->TimestampGet()); });
    object.RegisterAttributeGetter("Timestamp.First", [r, duration] { return duration(r->TimestampFirstGet()); });
    object.RegisterAttributeGetter("Timestamp.Last", [r, duration] { return duration(r->TimestampLastGet()); });
    object.RegisterAttributeGetter("Framesize.Minimum", [r, size] { return size(r->FramesizeMinimumGet()); });
    object.RegisterAttributeGetter("Framesize.Maximum", [r, size] { return size(r->FramesizeMaximumGet()); });
    if (intervalDuration)
        object.RegisterAttributeGetter("Interval.Duration",
                                     [interval = std::move(intervalDuration), duration] { return duration(interval()); });
}

}  // namespace API
