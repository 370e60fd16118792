// The modifiers of a transmit stream: one size modifier and one timing modifier at a time, made
// by the stream's Add functions and owned by the stream. Releasing or replacing one sends
// nothing: the server keeps the last setting in force.

%{
#include "stream/AbstractModifier.h"
#include "stream/MultipleBurstModifier.h"
#include "stream/NormalDistributionTimingModifier.h"
#include "stream/SizeModifier.h"
#include "frame/Frame.h"
%}

namespace API {

class Frame;

enum class ModifierType : int { GrowingSize = 0, RandomSize = 1, MultiBurst = 2, NormalDistributionTiming = 3 };

class AbstractModifier : public AbstractObject {
};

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

class StreamRandomSizeModifier : public AbstractModifier {
public:
    int64_t MinimumGet() const;
    void MinimumSet(int64_t minimum);
    int64_t MaximumGet() const;
    void MaximumSet(int64_t maximum);
};

class MultipleBurstModifier : public AbstractModifier {
public:
    int64_t InterBurstGapGet() const;
    void InterBurstGapSet(int64_t gap);
    int64_t BurstSizeGet() const;
    void BurstSizeSet(int64_t size);
};

class NormalDistributionTimingModifier : public AbstractModifier {
public:
    int64_t VarianceGet() const;
    void VarianceSet(int64_t variance);
};

}  // namespace API
