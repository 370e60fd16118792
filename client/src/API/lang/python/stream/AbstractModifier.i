// The modifiers of a transmit stream: one size modifier and one timing modifier at a time, made
// by the stream's Add functions and owned by the stream. Releasing or replacing one sends
// nothing: the server keeps the last setting in force.

%{
#include "stream/AbstractModifier.h"
#include "stream/MultipleBurstModifier.h"
#include "stream/NormalDistributionTimingModifier.h"
#include "stream/StreamGrowingSizeModifier.h"
#include "stream/StreamRandomSizeModifier.h"
#include "frame/Frame.h"
%}

namespace API {

class Frame;

enum class ModifierType : int { GrowingSize = 0, RandomSize = 1, MultiBurst = 2, NormalDistributionTiming = 3 };

%feature("docstring") AbstractModifier "A modifier of a transmit stream: of its frames' sizes or of its timing."

class AbstractModifier : public AbstractObject {
};

%feature("docstring") StreamGrowingSizeModifier "Grows every frame of the stream from the minimum by a step up to the maximum, each size sent a number of times. Frames added later get the values from ReCommitValues or the next change."
%feature("docstring") StreamGrowingSizeModifier::MinimumGet "The size the growth starts from, in bytes.\n\n:rtype: int"
%feature("docstring") StreamGrowingSizeModifier::MinimumSet "Sets the size the growth starts from (60 up to the port's largest frame) and writes the values into every frame.\n\n:param minimum: bytes\n:type minimum: int"
%feature("docstring") StreamGrowingSizeModifier::MaximumGet "The largest size, in bytes.\n\n:rtype: int"
%feature("docstring") StreamGrowingSizeModifier::MaximumSet "Sets the largest size (60 up to the port's largest frame) and writes the values into every frame.\n\n:param maximum: bytes\n:type maximum: int"
%feature("docstring") StreamGrowingSizeModifier::StepGet "The bytes by which the size grows.\n\n:rtype: int"
%feature("docstring") StreamGrowingSizeModifier::StepSet "Sets the bytes by which the size grows (a 32-bit value) and writes the values into every frame.\n\n:param step: bytes\n:type step: int"
%feature("docstring") StreamGrowingSizeModifier::IterationGet "How many times each size is sent before it grows.\n\n:rtype: int"
%feature("docstring") StreamGrowingSizeModifier::IterationSet "Sets how many times each size is sent (a 32-bit value) and writes the values into every frame.\n\n:param iteration: the count\n:type iteration: int"
%feature("docstring") StreamGrowingSizeModifier::ReCommitValues "Writes the values into one frame, for example one added after the modifier.\n\n:param frame: the frame\n:type frame: Frame"

class StreamGrowingSizeModifier : public AbstractModifier {
public:
    int64_t MinimumGet() const;
    void MinimumSet(int64_t minimum);
    int64_t MaximumGet() const;
    void MaximumSet(int64_t maximum);
    int64_t StepGet() const;
    void StepSet(int64_t step);
    int64_t IterationGet() const;
    void IterationSet(int64_t iteration);
    void ReCommitValues(Frame& frame);
};

%feature("docstring") StreamRandomSizeModifier "Draws the size of every frame of the stream between the minimum and the maximum. Frames added later get the values with the next change."
%feature("docstring") StreamRandomSizeModifier::MinimumGet "The smallest size drawn, in bytes.\n\n:rtype: int"
%feature("docstring") StreamRandomSizeModifier::MinimumSet "Sets the smallest size drawn (60 up to the port's largest frame) and writes the values into every frame.\n\n:param minimum: bytes\n:type minimum: int"
%feature("docstring") StreamRandomSizeModifier::MaximumGet "The largest size drawn, in bytes.\n\n:rtype: int"
%feature("docstring") StreamRandomSizeModifier::MaximumSet "Sets the largest size drawn (60 up to the port's largest frame) and writes the values into every frame.\n\n:param maximum: bytes\n:type maximum: int"

class StreamRandomSizeModifier : public AbstractModifier {
public:
    int64_t MinimumGet() const;
    void MinimumSet(int64_t minimum);
    int64_t MaximumGet() const;
    void MaximumSet(int64_t maximum);
};

%feature("docstring") MultipleBurstModifier "Sends the stream in bursts: a number of frames, then a gap from the end of one burst to the start of the next."
%feature("docstring") MultipleBurstModifier::InterBurstGapGet "The gap between bursts in nanoseconds (one second for a new modifier).\n\n:rtype: int"
%feature("docstring") MultipleBurstModifier::InterBurstGapSet "Sets the gap between bursts; the burst size is sent with it.\n\n:param gap: nanoseconds\n:type gap: int"
%feature("docstring") MultipleBurstModifier::BurstSizeGet "The frames in one burst (100 for a new modifier).\n\n:rtype: int"
%feature("docstring") MultipleBurstModifier::BurstSizeSet "Sets the frames in one burst; the gap is sent with it.\n\n:param size: frames\n:type size: int"

class MultipleBurstModifier : public AbstractModifier {
public:
    int64_t InterBurstGapGet() const;
    void InterBurstGapSet(int64_t gap);
    int64_t BurstSizeGet() const;
    void BurstSizeSet(int64_t size);
};

%feature("docstring") NormalDistributionTimingModifier "Varies the timing of the stream's frames along a normal distribution."
%feature("docstring") NormalDistributionTimingModifier::VarianceGet "The variance (10000000 for a new modifier).\n\n:rtype: int"
%feature("docstring") NormalDistributionTimingModifier::VarianceSet "Sets the variance.\n\n:param variance: the variance\n:type variance: int"

class NormalDistributionTimingModifier : public AbstractModifier {
public:
    int64_t VarianceGet() const;
    void VarianceSet(int64_t variance);
};

}  // namespace API
