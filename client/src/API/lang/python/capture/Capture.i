// The frame captures of a traffic port, made and removed through the port
// (ZephrodynePort.RxCaptureBasicAdd and RxCaptureBasicRemove), which owns them.

%{
#include "capture/Capture.h"
%}

namespace API {

class CaptureResultSnapshot;

%feature("docstring") Capture "A frame capture on a traffic port."
%feature("docstring") Capture::FileNameRemoteGet "The name of the file in which the server keeps the capture.\n\n:rtype: str"
%feature("docstring") Capture::Start "Starts the capture; empties its result first, when it has one."
%feature("docstring") Capture::Stop "Stops the capture."
%feature("docstring") Capture::ResultGet "The captured frames and the capture's status; fetched on first use, then the same object.\n\n:rtype: CaptureResultSnapshot"

class Capture : public AbstractObject {
public:
    virtual std::string FileNameRemoteGet() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual CaptureResultSnapshot* ResultGet() = 0;
};

}  // namespace API
