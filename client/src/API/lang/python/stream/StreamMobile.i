// Transmit streams of endpoint agents. The agent makes and owns them (Ambrovant_TxStreamAdd); a
// stream owns its frames and its result objects, which scripts get without ownership.

%{
#include "frame/FrameMobile.h"
#include "stream/StreamMobile.h"
#include "stream/StreamResultHistory.h"
#include "stream/StreamResultSnapshot.h"
%}

namespace API {

class FrameMobile;
class StreamResultHistory;
class StreamResultSnapshot;

%feature("docstring") StreamMobile "A transmit stream of an endpoint agent: UDP frames that the agent sends during its scenario."
%feature("docstring") StreamMobile::NumberOfFramesGet "The number of frames to send, as last accepted by the server (100 for a new stream).\n\n:rtype: int"
%feature("docstring") StreamMobile::NumberOfFramesSet "Sets the number of frames to send.\n\n:param count: the number of frames\n:type count: int"
%feature("docstring") StreamMobile::InterFrameGapGet "The gap between frames in nanoseconds, as last accepted by the server (10 ms for a new stream).\n\n:rtype: int"
%feature("docstring") StreamMobile::InterFrameGapSet "Sets the gap between frames.\n\n:param gap: nanoseconds\n:type gap: int"
%feature("docstring") StreamMobile::InitialTimeToWaitGet "The wait before the first frame in nanoseconds, as last accepted by the server (0 for a new stream).\n\n:rtype: int"
%feature("docstring") StreamMobile::InitialTimeToWaitSet "Sets the wait before the first frame.\n\n:param wait: nanoseconds\n:type wait: int"
%feature("docstring") StreamMobile::ResultClear "Resets the stream's counters on the server and clears its result objects."
%feature("docstring") StreamMobile::ResultGet "The stream's counters; made on first use and replaced by each refresh of the stream.\n\n:rtype: StreamResultSnapshot"
%feature("docstring") StreamMobile::ResultHistoryGet "The stream's sampled counters; made on first use, then the same object.\n\n:rtype: StreamResultHistory"
%feature("docstring") StreamMobile::FrameAdd "Adds a frame at the end of the stream.\n\n:rtype: FrameMobile"
%feature("docstring") StreamMobile::FrameGet "The stream's frames in the order they were added.\n\n:rtype: FrameMobileList"
%feature("docstring") StreamMobile::FrameDestroy "Removes a frame from the stream and from the server; a frame of another stream is ignored.\n\n:param frame: the frame\n:type frame: FrameMobile"
%feature("docstring") StreamMobile::SourcePortSet "Sets the UDP source port; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") StreamMobile::SourcePortGet "The UDP source port; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") StreamMobile::DestinationAddressSet "Sets the destination IP address (IPv4 or IPv6), unchecked.\n\n:param address: the address\n:type address: str"
%feature("docstring") StreamMobile::DestinationAddressGet "The destination IP address; asked from the server until it is known.\n\n:rtype: str"
%feature("docstring") StreamMobile::DestinationPortSet "Sets the UDP destination port; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") StreamMobile::DestinationPortGet "The UDP destination port; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") StreamMobile::TypeOfServiceGet "The IP type-of-service field, as last accepted by the server (0 for a new stream).\n\n:rtype: int"
%feature("docstring") StreamMobile::TypeOfServiceSet "Sets the IP type-of-service field.\n\n:param value: the field\n:type value: int"

class StreamMobile : public AbstractObject {
public:
    int64 NumberOfFramesGet() const;
    void NumberOfFramesSet(int64 count);
    int64 InterFrameGapGet() const;
    void InterFrameGapSet(int64 gap);
    int64 InitialTimeToWaitGet() const;
    void InitialTimeToWaitSet(int64 wait);
    void ResultClear();
    StreamResultSnapshot* ResultGet();
    StreamResultHistory* ResultHistoryGet();
    FrameMobile* FrameAdd();
    std::vector<API::FrameMobile*> FrameGet() const;
    void FrameDestroy(FrameMobile& frame);
    void SourcePortSet(int32_t port);
    int32_t SourcePortGet() const;
    void DestinationAddressSet(const std::string& address);
    std::string DestinationAddressGet() const;
    void DestinationPortSet(int32_t port);
    int32_t DestinationPortGet() const;
    int32_t TypeOfServiceGet() const;
    void TypeOfServiceSet(int32_t value);
};

}  // namespace API
