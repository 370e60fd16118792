// Transmit streams of a traffic port. The port makes and owns them (ZephrodynePort_TxStreamAdd);
// a stream owns its frames and its result objects, which scripts get without ownership.

%{
#include "stream/Stream.h"
#include "frame/Frame.h"
#include "stream/StreamResultHistory.h"
#include "stream/StreamResultSnapshot.h"
#include "stream/StreamRuntimeStatus.h"
#include "stream/MultipleBurstModifier.h"
#include "stream/NormalDistributionTimingModifier.h"
#include "stream/SizeModifier.h"
%}

namespace API {

class Frame;
class StreamResultHistory;
class StreamResultSnapshot;
class StreamRuntimeStatus;
class AbstractModifier;
class MultipleBurstModifier;
class NormalDistributionTimingModifier;
class StreamGrowingSizeModifier;
class StreamRandomSizeModifier;

class Stream : public AbstractObject, public GroupSchedulableObject {
public:
    %zeph_stream_common(Frame,
        "Sets the number of frames to send; -1 sends until the stream is stopped.\n\n:param count: the number of frames\n:type count: int",
        "The stream's counters; made and refreshed on first use, then the same object.\n\n:rtype: StreamResultSnapshot")
    void Start();
    void Stop();
    StreamRuntimeStatus* StatusGet();
    StreamRandomSizeModifier* RandomSizeModifierAdd();
    StreamGrowingSizeModifier* GrowingSizeModifierAdd();
    MultipleBurstModifier* MultipleBurstModifierAdd();
    NormalDistributionTimingModifier* NormalDistributionTimingModifierAdd();
    AbstractModifier* ModifierFrameGet();
    void ModifierFrameDestroy();
    AbstractModifier* ModifierTimingGet();
    void ModifierTimingDestroy();
};

}  // namespace API
