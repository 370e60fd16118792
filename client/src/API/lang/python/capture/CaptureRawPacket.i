// A capture of the frames a traffic port receives that pass its filter.

%{
#include "capture/CaptureRawPacket.h"
#include "capture/CaptureResultSnapshot.h"
%}

namespace API {

class CaptureResultSnapshot;

class CaptureRawPacket : public Capture {
public:
    void FilterSet(const std::string& bpf);
    std::string FilterGet() const;
    std::string FileNameRemoteGet();
    void Start();
    void Stop();
    CaptureResultSnapshot* ResultGet();
};

}  // namespace API
