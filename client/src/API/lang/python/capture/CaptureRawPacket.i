// A capture of the frames a traffic port receives that pass its filter.

%{
#include "capture/CaptureRawPacket.h"
#include "capture/CaptureResultSnapshot.h"
%}

namespace API {

class CaptureResultSnapshot;

%feature("docstring") CaptureRawPacket "A capture of every frame a traffic port receives that passes its filter."
%feature("docstring") CaptureRawPacket::FilterSet "Sets the BPF filter; kept once the server took it.\n\n:param bpf: the filter text (empty: every frame)\n:type bpf: str"
%feature("docstring") CaptureRawPacket::FilterGet "The filter last taken by the server.\n\n:rtype: str"
%feature("docstring") CaptureRawPacket::FileNameRemoteGet "The name of the file in which the server keeps the capture.\n\n:rtype: str"
%feature("docstring") CaptureRawPacket::Start "Starts the capture; empties its result first (here and on the server), when it has one."
%feature("docstring") CaptureRawPacket::Stop "Stops the capture."
%feature("docstring") CaptureRawPacket::ResultGet "The captured frames and the capture's status; fetched on first use, then the same object.\n\n:rtype: CaptureResultSnapshot"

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
