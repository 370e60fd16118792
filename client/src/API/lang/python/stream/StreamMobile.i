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
