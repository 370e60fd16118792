#pragma once
// The base of a stream's size modifiers. They hold no server object: a commit checks the values,
// keeps them, and writes them into every frame the stream has, through the frame's own size
// modifier of the same kind (made where the frame has none, replacing one of the other kind).
// Frames added afterwards get the values with ReCommitValues or with the next commit.
//
// SizeModifierOf<Self, FrameModifier, Type> is the whole of such a modifier but for its object
// name (Self::ObjectName) and its named getters and setters beyond the two sizes. Its values are
// those of its frame modifier's kind (frame/FrameSizeModifier.h: attribute names and initial
// values, the two sizes first). The two modifiers are declared here:
//
// StreamGrowingSizeModifier: every frame of the stream grows from the minimum size by `step`
// bytes up to the maximum, each size sent `iteration` times.
// StreamRandomSizeModifier: every frame of the stream takes sizes drawn between the minimum and
// the maximum.

#include <array>
#include <cstddef>
#include <string>

#include "core/PrivateExceptions.h"
#include "core/Proxy.h"
#include "core/ServedObjects.h"
#include "core/WrappingArithmetic.h"
#include "frame/Frame.h"
#include "frame/FrameSizeModifierGrowing.h"
#include "frame/FrameSizeModifierRandom.h"
#include "stream/AbstractModifier.h"
#include "stream/Stream.h"

namespace API {

class SizeModifier : public AbstractModifier {
public:
    ~SizeModifier() override;

    // The size as an unsigned 64-bit number (a negative one is above 2^63): FrameTooSmall below
    // 60, FrameSizeExceedsMDL above the port's largest frame (asked of the server each time, an
    // unsigned 32-bit number), each with the unsigned size as info. So -1 is reported as
    // FrameSizeExceedsMDL of 18446744073709551615, never as too small.
    void checkSize(unsigned long long size) const;

protected:
    SizeModifier(Stream& stream, const std::string& name, ModifierType type);

    // The commit of `values`, whose first two are the minimum and maximum sizes: both sizes must
    // pass checkSize; then the values are kept and written into each frame of the stream with
    // `write`, in the frames' order. The other values are not checked. A failed check changes
    // nothing; a failure while writing leaves the values kept and the frames before the failing
    // one written. Script code that a write's wait runs may destroy frames of the stream: a frame
    // destroyed before its turn, or while it is written, is passed over.
    template <std::size_t N, class Write>
    void Commit(std::array<long long, N>& kept, const std::array<long long, N>& values, Write write);
};

template <std::size_t N, class Write>
void SizeModifier::Commit(std::array<long long, N>& kept, const std::array<long long, N>& values, Write write) {
    static_assert(N >= 2, "a size modifier has a minimum and a maximum");
    checkSize(static_cast<unsigned long long>(values[0]));
    checkSize(static_cast<unsigned long long>(values[1]));
    kept = values;
    EachWhileLive(GetZephrodyneStream().FrameGet(), [&write](Frame* frame) { write(*frame); });
}

template <class Self, class FrameModifier, ModifierType Type>
class SizeModifierOf : public SizeModifier, public proxy::Proxiable<Self> {
    using Traits = typename FrameModifier::Table;

public:
    static constexpr const auto& Values = FrameModifier::Values;
    static constexpr std::size_t Count = FrameModifier::Count;

    // Registers one attribute per value, in the rows' order.
    void RegisterAttributes() override {
        SizeModifier::RegisterAttributes();
        for (std::size_t i = 0; i < Count; ++i)
            RegisterAttributeImpl(Values[i].attribute, [this, i] { return std::to_string(values_[i]); });
    }

    // Each setter commits the new value with the others kept (see Commit); every frame gets all
    // of them through its frame modifier's setters, one after the other.
    long long MinimumGet() const { return values_[0]; }
    void MinimumSet(long long minimum) { set(0, minimum); }
    long long MaximumGet() const { return values_[1]; }
    void MaximumSet(long long maximum) { set(1, maximum); }

    // Writes the values kept into `frame` (any frame) through its frame modifier of the kind,
    // made where it has none, each narrowed to its low 32 bits (as a signed number); the frame
    // modifier's own checks apply.
    void ReCommitValues(Frame& frame) {
        FrameModifier* modifier = (frame.*Traits::Get)();
        if (modifier == nullptr) modifier = (frame.*Traits::Make)();
        for (std::size_t i = 0; i < Count; ++i)
            modifier->ValueSet(i, Low32(values_[i]));
    }

protected:
    // Object name Self::ObjectName, below `stream`; made by the stream only. Commits the rows'
    // initial values into every frame the stream has.
    explicit SizeModifierOf(Stream& stream) : SizeModifier(stream, Self::ObjectName, Type) {
        std::array<long long, Count> initial{};
        for (std::size_t i = 0; i < Count; ++i) initial[i] = Values[i].initial;
        Commit(values_, initial, [this](Frame& frame) { ReCommitValues(frame); });
    }

    long long get(std::size_t index) const { return values_[index]; }
    void set(std::size_t index, long long value) {
        std::array<long long, Count> values = values_;
        values[index] = value;
        Commit(values_, values, [this](Frame& frame) { ReCommitValues(frame); });
    }

private:
    std::array<long long, Count> values_{};
};

class StreamGrowingSizeModifier
    : public SizeModifierOf<StreamGrowingSizeModifier, FrameSizeModifierGrowing, ModifierType::GrowingSize> {
public:
    static constexpr const char* ObjectName = "StreamGrowingSizeModifier";
    explicit StreamGrowingSizeModifier(Stream& stream) : SizeModifierOf(stream) {}

    long long StepGet() const { return get(2); }
    void StepSet(long long step) { set(2, step); }
    long long IterationGet() const { return get(3); }
    void IterationSet(long long iteration) { set(3, iteration); }
};

class StreamRandomSizeModifier
    : public SizeModifierOf<StreamRandomSizeModifier, FrameSizeModifierRandom, ModifierType::RandomSize> {
public:
    static constexpr const char* ObjectName = "StreamRandomSizeModifier";
    explicit StreamRandomSizeModifier(Stream& stream) : SizeModifierOf(stream) {}
};

}  // namespace API
