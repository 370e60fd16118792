// The result of a frame capture: the server's status of the capture and the frames fetched so
// far, owned by the capture; the frames are owned by it.

%{
#include "capture/CaptureResultSnapshot.h"
#include "capture/CapturedFrame.h"
%}

namespace API {

class CapturedFrame;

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
