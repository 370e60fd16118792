#pragma once
// The stream's growing size modifier: every frame of the stream grows from the minimum size by
// `step` bytes up to the maximum, each size sent `iteration` times. See SizeModifier.h.

#include <array>

#include "core/Proxy.h"
#include "stream/SizeModifier.h"

namespace API {

class StreamGrowingSizeModifier : public SizeModifier, public proxy::Proxiable<StreamGrowingSizeModifier> {
public:
    // Object name "StreamGrowingSizeModifier", below `stream`; made by the stream only. Commits
    // minimum 60, maximum 1514, step 1, iteration 1 into every frame the stream has.
    explicit StreamGrowingSizeModifier(Stream& stream);
    ~StreamGrowingSizeModifier() override;

    // Registers "Minimum", "Maximum", "Step", "Iteration".
    void RegisterAttributes() override;

    // Each setter commits the new value with the three others kept (see SizeModifier::Commit);
    // every frame gets the four values through its growing size modifier's four setters.
    long long MinimumGet() const;
    void MinimumSet(long long minimum);
    long long MaximumGet() const;
    void MaximumSet(long long maximum);
    long long StepGet() const;
    void StepSet(long long step);
    long long IterationGet() const;
    void IterationSet(long long iteration);

    // Writes the values kept into `frame` (any frame) through its growing size modifier, made
    // where it has none; the frame modifier's own checks apply.
    void ReCommitValues(Frame& frame);

private:
    enum { Minimum, Maximum, Step, Iteration };
    void set(int index, long long value);

    std::array<long long, 4> values_{};
};

}  // namespace API
