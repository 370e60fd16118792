#pragma once
// The counters that every frame-level result area (frames, streams, triggers, latency,
// out-of-sequence, size distribution) numbers alike. Each area declares its own CounterId
// enumeration, starting with these members, and continues from 170 with its own counters.

#include <array>
#include <cstddef>

#include "Quorvane/Communication/IdNames.h"

// The common members of an area's CounterId, 100 to 160.
#define QUORVANE_FRAME_LEVEL_COUNTER_IDS                                                            \
    PacketCount = 100, ByteCount = 110, Timestamp = 120, TimestampFirst = 130, TimestampLast = 140, \
    FramesizeMinimum = 150, FramesizeMaximum = 160

namespace Quorvane {
namespace Communication {

// The names of the common members, followed by the area's own rows.
template <class Id, std::size_t N>
constexpr std::array<IdName<Id>, 7 + N> FrameLevelNames(const IdName<Id> (&own)[N]) {
    std::array<IdName<Id>, 7 + N> rows{{
        {Id::PacketCount, "PacketCount"},
        {Id::ByteCount, "ByteCount"},
        {Id::Timestamp, "Timestamp"},
        {Id::TimestampFirst, "TimestampFirst"},
        {Id::TimestampLast, "TimestampLast"},
        {Id::FramesizeMinimum, "FramesizeMinimum"},
        {Id::FramesizeMaximum, "FramesizeMaximum"},
    }};
    for (std::size_t i = 0; i < N; ++i) rows[7 + i] = own[i];
    return rows;
}

}  // namespace Communication
}  // namespace Quorvane
