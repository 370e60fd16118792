#pragma once
// The stream's random size modifier: every frame of the stream takes sizes drawn between the
// minimum and the maximum. See SizeModifier.h.

#include <array>

#include "core/Proxy.h"
#include "stream/SizeModifier.h"

namespace API {

class StreamRandomSizeModifier : public SizeModifier, public proxy::Proxiable<StreamRandomSizeModifier> {
public:
    // Object name "StreamRandomSizeModifier", below `stream`; made by the stream only. Commits
    // minimum 60 and maximum 1514 into every frame the stream has.
    explicit StreamRandomSizeModifier(Stream& stream);
    ~StreamRandomSizeModifier() override;

    // Registers "Minimum", "Maximum".
    void RegisterAttributes() override;

    // Each setter commits the new bound with the other one kept (see SizeModifier::Commit);
    // every frame gets both through its random size modifier's two setters.
    long long MinimumGet() const;
    void MinimumSet(long long minimum);
    long long MaximumGet() const;
    void MaximumSet(long long maximum);

    // Writes the bounds kept into `frame` (any frame) through its random size modifier, made
    // where it has none; the frame modifier's own checks apply.
    void ReCommitValues(Frame& frame);

private:
    enum { Minimum, Maximum };
    void set(int index, long long value);

    std::array<long long, 2> values_{};
};

}  // namespace API
