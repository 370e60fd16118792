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

%feature("docstring") FrameMobile "A frame of an endpoint agent's stream: the payload of its UDP datagrams, a time tag and its counters."
%feature("docstring") FrameMobile::FrameTagTimeGet "The frame's time tag; made (and switched off) on first use, then the same object.\n\n:rtype: FrameTagTx"
%feature("docstring") FrameMobile::PayloadSet "Sets the UDP payload as hexadecimal text; blanks, tabs and ``0x`` are ignored. A refused payload leaves the previous one.\n\n:param payload: the bytes, for example ``\"0x01 0x02\"`` or ``\"0102\"``\n:type payload: str"
%feature("docstring") FrameMobile::PayloadGet "The payload as lower-case hexadecimal text, as last accepted by the server (60 zero bytes for a new frame).\n\n:rtype: str"
%feature("docstring") FrameMobile::StreamGet "The stream of the frame.\n\n:rtype: StreamMobile"
%feature("docstring") FrameMobile::ResultClear "Resets the frame's counters on the server and clears its result objects."
%feature("docstring") FrameMobile::ResultGet "The frame's counters; made and refreshed on first use, then the same object.\n\n:rtype: FrameResultSnapshot"
%feature("docstring") FrameMobile::ResultHistoryGet "The frame's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: FrameResultHistory"

class FrameMobile : public AbstractObject {
public:
    FrameTagTx* FrameTagTimeGet();
    void PayloadSet(const std::string& payload);
    std::string PayloadGet() const;
    StreamMobile* StreamGet();
    void ResultClear();
    FrameResultSnapshot* ResultGet();
    FrameResultHistory* ResultHistoryGet();
};

}  // namespace API
