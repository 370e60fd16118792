// The size modifiers of a frame: one at a time, made or replaced by the frame
// (Frame_ModifierSizeGrowingSet, Frame_ModifierSizeRandomSet), which owns it. Sizes are bytes,
// checked against 60 and the port's largest frame before anything is sent.

%{
#include "frame/FrameSizeModifier.h"
#include "frame/FrameSizeModifierGrowing.h"
#include "frame/FrameSizeModifierRandom.h"
#include "frame/FrameSizeModifierResultSnapshot.h"
#include "stream/Stream.h"
%}

namespace API {

class Frame;
class FrameSizeModifierResultSnapshot;
class Stream;

class FrameSizeModifier : public AbstractObject {
public:
    static const int DEFAULT_MIN_SIZE = 60;
    static const int DEFAULT_MAX_SIZE = 1514;
    FrameSizeModifierResultSnapshot* ResultGet();
    Frame& FrameGet() const;
};

class FrameSizeModifierGrowing : public FrameSizeModifier {
public:
    static const int DEFAULT_ITERATION = 1;
    static const int DEFAULT_STEP_SIZE = 1;
    int32_t MinimumGet() const;
    void MinimumSet(int32_t minimum);
    int32_t MaximumGet() const;
    void MaximumSet(int32_t maximum);
    int32_t StepGet() const;
    void StepSet(int32_t step);
    int32_t IterationGet() const;
    void IterationSet(int32_t iteration);
};

class FrameSizeModifierRandom : public FrameSizeModifier {
public:
    int32_t MinimumGet() const;
    void MinimumSet(int32_t minimum);
    int32_t MaximumGet() const;
    void MaximumSet(int32_t maximum);
    Stream& StreamGet() const;
};

}  // namespace API
