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
#include "stream/StreamGrowingSizeModifier.h"
#include "stream/StreamRandomSizeModifier.h"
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

%feature("docstring") Stream "A transmit stream of a traffic port: its frames, sent a number of times with a gap between them."
%feature("docstring") Stream::NumberOfFramesGet "The number of frames to send, as last accepted by the server (100 for a new stream).\n\n:rtype: int"
%feature("docstring") Stream::NumberOfFramesSet "Sets the number of frames to send; -1 sends until the stream is stopped.\n\n:param count: the number of frames\n:type count: int"
%feature("docstring") Stream::InterFrameGapGet "The gap between frames in nanoseconds, as last accepted by the server (10 ms for a new stream).\n\n:rtype: int"
%feature("docstring") Stream::InterFrameGapSet "Sets the gap between frames.\n\n:param gap: nanoseconds\n:type gap: int"
%feature("docstring") Stream::InitialTimeToWaitGet "The wait before the first frame in nanoseconds, as last accepted by the server (0 for a new stream).\n\n:rtype: int"
%feature("docstring") Stream::InitialTimeToWaitSet "Sets the wait before the first frame.\n\n:param wait: nanoseconds\n:type wait: int"
%feature("docstring") Stream::Start "Starts the stream; the server also resets its counters and those of its frames."
%feature("docstring") Stream::Stop "Stops the stream."
%feature("docstring") Stream::ResultClear "Resets the stream's counters on the server and clears its result objects."
%feature("docstring") Stream::ResultGet "The stream's counters; made and refreshed on first use, then the same object.\n\n:rtype: StreamResultSnapshot"
%feature("docstring") Stream::ResultHistoryGet "The stream's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: StreamResultHistory"
%feature("docstring") Stream::FrameAdd "Adds a frame at the end of the stream.\n\n:rtype: Frame"
%feature("docstring") Stream::FrameGet "The stream's frames in the order they were added.\n\n:rtype: FrameList"
%feature("docstring") Stream::FrameDestroy "Removes a frame from the stream and from the server; a frame of another stream is ignored.\n\n:param frame: the frame\n:type frame: Frame"
%feature("docstring") Stream::StatusGet "Whether the stream transmits and why it failed; made and refreshed on first use, then the same object.\n\n:rtype: StreamRuntimeStatus"
%feature("docstring") Stream::RandomSizeModifierAdd "Gives every frame of the stream a random size modifier (60 to 1514 bytes), replacing the stream's size modifier.\n\n:rtype: StreamRandomSizeModifier"
%feature("docstring") Stream::GrowingSizeModifierAdd "Gives every frame of the stream a growing size modifier (60 to 1514 bytes, step 1, iteration 1), replacing the stream's size modifier.\n\n:rtype: StreamGrowingSizeModifier"
%feature("docstring") Stream::MultipleBurstModifierAdd "Sends the stream in bursts (100 frames, one second apart), replacing the stream's timing modifier.\n\n:rtype: MultipleBurstModifier"
%feature("docstring") Stream::NormalDistributionTimingModifierAdd "Varies the stream's timing along a normal distribution (variance 10000000), replacing the stream's timing modifier.\n\n:rtype: NormalDistributionTimingModifier"
%feature("docstring") Stream::ModifierFrameGet "The stream's size modifier, or None.\n\n:rtype: AbstractModifier"
%feature("docstring") Stream::ModifierFrameDestroy "Drops the stream's size modifier; local only: the frames keep their size modifiers and the server its settings."
%feature("docstring") Stream::ModifierTimingGet "The stream's timing modifier; RuntimeError when it has none.\n\n:rtype: AbstractModifier"
%feature("docstring") Stream::ModifierTimingDestroy "Drops the stream's timing modifier; local only: the server keeps the last timing setting."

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
