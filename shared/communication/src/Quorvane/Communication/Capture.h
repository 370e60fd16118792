#pragma once
// Frame capture: the ids and names of the capture status and the records of captured frames.

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Quorvane/Communication/FastMap.h"

namespace Quorvane {
namespace Communication {
namespace Capture {

enum class StatusInfoId : std::int32_t {
    PacketCount = 100,
    ByteCount = 110,
    ErrorCount = 120,
    Duration = 130,
    State = 140,
};

// The status entry's name; "StatusInfoId(n)" for a number outside the table.
std::string ConvertStatusInfoId(StatusInfoId id);
std::ostream& operator<<(std::ostream& os, StatusInfoId id);

// The capture status as the server reports it.
using StatusInfo = FastMap<StatusInfoId, long long>;

struct FrameInfo {
    static constexpr auto fields() { return std::make_tuple(&FrameInfo::timestamp, &FrameInfo::bytes); }

    long long timestamp = 0;  // when the frame was captured
    std::vector<unsigned char> bytes;
};

struct CaptureResult {
    static constexpr auto fields() { return std::make_tuple(&CaptureResult::timestamp, &CaptureResult::frames); }

    long long timestamp = 0;
    std::vector<FrameInfo> frames;
};

}  // namespace Capture
}  // namespace Communication
}  // namespace Quorvane
