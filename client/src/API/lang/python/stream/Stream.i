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
    int64 NumberOfFramesGet() const;
    void NumberOfFramesSet(int64 count);
    int64 InterFrameGapGet() const;
    void InterFrameGapSet(int64 gap);
    int64 InitialTimeToWaitGet() const;
    void InitialTimeToWaitSet(int64 wait);
    void Start();
    void Stop();
    void ResultClear();
    StreamResultSnapshot* ResultGet();
    StreamResultHistory* ResultHistoryGet();
    Frame* FrameAdd();
    std::vector<API::Frame*> FrameGet() const;
    void FrameDestroy(Frame& frame);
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
