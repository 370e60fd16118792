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

class StreamMobile : public AbstractObject {
public:
    %zeph_stream_common(FrameMobile,
        "Sets the number of frames to send.\n\n:param count: the number of frames\n:type count: int",
        "The stream's counters; made on first use and replaced by each refresh of the stream.\n\n:rtype: StreamResultSnapshot")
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
