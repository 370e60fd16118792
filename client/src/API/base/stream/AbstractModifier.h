#pragma once
// The base of a stream's modifiers: the size modifiers, which write one size setting into every
// frame of the stream (StreamGrowingSizeModifier, StreamRandomSizeModifier), and the timing
// modifiers, which shape when the frames leave (MultipleBurstModifier,
// NormalDistributionTimingModifier). A stream holds at most one of each group
// (Stream::ModifierFrameGet, Stream::ModifierTimingGet), which owns it. Releasing a modifier
// sends nothing: no command removes one from the server, whose last setting stays in force.

#include <string>

#include "core/AbstractObject.h"

namespace API {

class Stream;

enum class ModifierType : int { GrowingSize = 0, RandomSize = 1, MultiBurst = 2, NormalDistributionTiming = 3 };

class AbstractModifier : public AbstractObject {
public:
    ~AbstractModifier() override;

    void Finalize() override;

    // The stream the modifier belongs to.
    Stream& GetZephrodyneStream() const;

protected:
    // Object name `name`, below `stream`; sends nothing.
    AbstractModifier(Stream& stream, const std::string& name, ModifierType type);

private:
    Stream& stream_;
    const ModifierType type_;
};

}  // namespace API
