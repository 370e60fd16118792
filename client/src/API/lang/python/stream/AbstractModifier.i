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
    %zeph_growing_sizes(int64_t, " (a 32-bit value)", " and writes the values into every frame")
    void ReCommitValues(Frame& frame);
};

class StreamRandomSizeModifier : public AbstractModifier {
public:
    %zeph_random_sizes(int64_t, " and writes the values into every frame")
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
