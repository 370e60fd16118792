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

%feature("docstring") FrameSizeModifier "A modifier that varies a frame's size while the stream sends it. Dropping or replacing it is local: the server keeps the last setting."
%feature("docstring") FrameSizeModifier::ResultGet "The counters of the frames sent under the modifier, per size; made and refreshed on first use, then the same object.\n\n:rtype: FrameSizeModifierResultSnapshot"
%feature("docstring") FrameSizeModifier::FrameGet "Private: the frame of the modifier.\n\n:rtype: Frame"

class FrameSizeModifier : public AbstractObject {
public:
    static const int DEFAULT_MIN_SIZE = 60;
    static const int DEFAULT_MAX_SIZE = 1514;
    FrameSizeModifierResultSnapshot* ResultGet();
    Frame& FrameGet() const;
};

%feature("docstring") FrameSizeModifierGrowing "A size modifier that grows the frame from the minimum by a step up to the maximum, each size sent a number of times."
%feature("docstring") FrameSizeModifierGrowing::MinimumGet "The size the growth starts from, in bytes.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierGrowing::MinimumSet "Sets the size the growth starts from (60 up to the port's largest frame).\n\n:param minimum: bytes\n:type minimum: int"
%feature("docstring") FrameSizeModifierGrowing::MaximumGet "The largest size, in bytes.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierGrowing::MaximumSet "Sets the largest size (60 up to the port's largest frame).\n\n:param maximum: bytes\n:type maximum: int"
%feature("docstring") FrameSizeModifierGrowing::StepGet "The bytes by which the size grows.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierGrowing::StepSet "Sets the bytes by which the size grows; the server decides what is valid.\n\n:param step: bytes\n:type step: int"
%feature("docstring") FrameSizeModifierGrowing::IterationGet "How many times each size is sent before it grows.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierGrowing::IterationSet "Sets how many times each size is sent before it grows; the server decides what is valid.\n\n:param iteration: the count\n:type iteration: int"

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

%feature("docstring") FrameSizeModifierRandom "A size modifier that draws the frame's size between the minimum and the maximum."
%feature("docstring") FrameSizeModifierRandom::MinimumGet "The smallest size drawn, in bytes.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierRandom::MinimumSet "Sets the smallest size drawn (60 up to the port's largest frame).\n\n:param minimum: bytes\n:type minimum: int"
%feature("docstring") FrameSizeModifierRandom::MaximumGet "The largest size drawn, in bytes.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierRandom::MaximumSet "Sets the largest size drawn (60 up to the port's largest frame).\n\n:param maximum: bytes\n:type maximum: int"
%feature("docstring") FrameSizeModifierRandom::StreamGet "Private: the stream of the modifier's frame.\n\n:rtype: Stream"

class FrameSizeModifierRandom : public FrameSizeModifier {
public:
    int32_t MinimumGet() const;
    void MinimumSet(int32_t minimum);
    int32_t MaximumGet() const;
    void MaximumSet(int32_t maximum);
    Stream& StreamGet() const;
};

}  // namespace API
