// Frames of the transmit streams of endpoint agents, owned by their stream (StreamMobile_FrameAdd,
// StreamMobile_FrameDestroy). A frame owns its time tag and result objects, which scripts get
// without ownership.

%{
#include "frame/FrameMobile.h"
#include "frame/FrameResultHistory.h"
#include "frame/FrameResultSnapshot.h"
#include "frame/FrameTagTx.h"
#include "stream/StreamMobile.h"
%}

namespace API {

class FrameResultHistory;
class FrameResultSnapshot;
class FrameTagTx;
class StreamMobile;

class FrameMobile : public AbstractObject {
public:
    %zeph_frame_common
    void PayloadSet(const std::string& payload);
    std::string PayloadGet() const;
    StreamMobile* StreamGet();
};

}  // namespace API
