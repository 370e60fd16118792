// The frame captures of a traffic port, made and removed through the port
// (ZephrodynePort.RxCaptureBasicAdd and RxCaptureBasicRemove), which owns them.

%{
#include "capture/Capture.h"
%}

namespace API {

class CaptureResultSnapshot;

class Capture : public AbstractObject {
public:
    virtual std::string FileNameRemoteGet() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual CaptureResultSnapshot* ResultGet() = 0;
};

}  // namespace API
