// The result of a frame capture: the server's status of the capture and the frames fetched so
// far, owned by the capture; the frames are owned by it.

%{
#include "capture/CaptureResultSnapshot.h"
#include "capture/CapturedFrame.h"
%}

namespace API {

class CapturedFrame;

%feature("docstring") CaptureResultSnapshot "The frames of a capture fetched so far and its status as of the last refresh."
%feature("docstring") CaptureResultSnapshot::Clear "Drops the frames (here and on the server) and the status; frames obtained before are gone."
%feature("docstring") CaptureResultSnapshot::PacketCountGet "Frames the server captured.\n\n:rtype: int"
%feature("docstring") CaptureResultSnapshot::ByteCountGet "Bytes the server captured.\n\n:rtype: int"
%feature("docstring") CaptureResultSnapshot::ErrorCountGet "Frames the server counted as erroneous.\n\n:rtype: int"
%feature("docstring") CaptureResultSnapshot::CaptureDurationGet "How long the capture was active, in nanoseconds.\n\n:rtype: int"
%feature("docstring") CaptureResultSnapshot::StateNameGet "The state of the server's capture: unknown, unavailable, inactive, active or invalid.\n\n:rtype: str"
%feature("docstring") CaptureResultSnapshot::FramesGet "The frames held, in capture order; they stay valid until the next Clear.\n\n:rtype: CapturedFrameList"
%feature("docstring") CaptureResultSnapshot::FramesGetByIndex "The frame at that position (0 is the first); ``ConfigError`` past the last.\n\n:param index: the position\n:type index: int\n:rtype: CapturedFrame"
%feature("docstring") CaptureResultSnapshot::PcapLastFileNameGet "The file of the last successful pcap save.\n\n:rtype: str"
%feature("docstring") CaptureResultSnapshot::PcapSave "Writes the frames held as a pcap file with microsecond time stamps; ``ConfigError`` when the file cannot be opened or written.\n\n:param fileName: the path\n:type fileName: str"
%feature("docstring") CaptureResultSnapshot::PcapNanoSave "Writes the frames held as a pcap file with nanosecond time stamps; ``ConfigError`` when the file cannot be opened or written.\n\n:param fileName: the path\n:type fileName: str"
%feature("docstring") CaptureResultSnapshot::RefreshTimestampGet "The server's time of the last frames fetched, in nanoseconds since the epoch.\n\n:rtype: int"

class CaptureResultSnapshot : public AbstractRefreshableResult {
public:
    void Clear();
    int64_t PacketCountGet() const;
    int64_t ByteCountGet() const;
    int64_t ErrorCountGet() const;
    int64_t CaptureDurationGet() const;
    std::string StateNameGet() const;
    std::vector<API::CapturedFrame*> FramesGet();
    CapturedFrame* FramesGetByIndex(size_t index);
    const std::string& PcapLastFileNameGet() const;
    void PcapSave(std::string fileName);
    void PcapNanoSave(std::string fileName);
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
