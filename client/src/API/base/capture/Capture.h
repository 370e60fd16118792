#pragma once
// The base of the frame captures of a traffic port: the server records the frames that the port
// receives and that pass the capture's filter; the client starts and stops the recording and
// fetches the frames into one result object, which saves them as pcap files.

#include <string>

#include "port/Rx.h"

namespace API {

class CaptureResultSnapshot;

class Capture : public Rx {
public:
    Capture(AbstractObject& parent, const std::string& name);
    ~Capture() override;

    // The name of the file in which the server keeps the capture; asks nothing.
    virtual std::string FileNameRemoteGet() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // Made (and filled) on first use, then the same object; owned by the capture.
    virtual CaptureResultSnapshot* ResultGet() = 0;
};

}  // namespace API
