#pragma once
// The counts of an out-of-sequence reading beside the frame-level counters, read alike by the
// analyser's snapshot and by the samples of its history from the counter map that T::CountersGet
// answers (see FrameLevelResults.h). An absent counter raises CounterUnavailable with its name.

#include <string>

#include "core/MetaData.h"
#include "core/WrappingArithmetic.h"
#include "Quorvane/Communication/OutOfSequence.h"
#include "results/CounterValues.h"
#include "results/ResultValidated.h"

namespace API {
namespace Detail {

template <class T> class OutOfSequenceReadings : public ResultOutOfSequence {
public:
    using Counters = Quorvane::Communication::OutOfSequence::Counters;
    using Id = Quorvane::Communication::OutOfSequence::CounterId;

    long long PacketCountOutOfSequenceGet() const override { return Read(Id::OutOfSequenceCount); }
    long long PacketCountInvalidGet() const override { return Read(Id::InvalidSequenceCount); }
    // The frames counted minus the invalid ones; not clamped (wrapping at the limits). The total
    // is read first, so a reading without it names "PacketCount".
    long long PacketCountValidGet() const override {
        const long long total = Read(Id::PacketCount);
        return WrappingSubtract(total, PacketCountInvalidGet());
    }
    long long PacketCountMissingGet() const { return Read(Id::MissingPacketCount); }
    long long BiggestSequenceNumberGapGet() const { return Read(Id::BiggestSequenceGap); }

    // Registers "PacketCount.OutOfSequence", "PacketCount.Valid", "PacketCount.Invalid",
    // "PacketCount.Missing" and "BiggestSequenceNumberGap" on `object`.
    void RegisterOutOfSequenceAttributes(MetaData& object) const {
        const OutOfSequenceReadings* r = this;
        object.RegisterAttributeImpl("PacketCount.OutOfSequence",
                                     [r] { return std::to_string(r->PacketCountOutOfSequenceGet()); });
        object.RegisterAttributeImpl("PacketCount.Valid", [r] { return std::to_string(r->PacketCountValidGet()); });
        object.RegisterAttributeImpl("PacketCount.Invalid", [r] { return std::to_string(r->PacketCountInvalidGet()); });
        object.RegisterAttributeImpl("PacketCount.Missing", [r] { return std::to_string(r->PacketCountMissingGet()); });
        object.RegisterAttributeImpl("BiggestSequenceNumberGap",
                                     [r] { return std::to_string(r->BiggestSequenceNumberGapGet()); });
    }

private:
    long long Read(Id id) const { return CounterValues<Counters>::Read(static_cast<const T&>(*this).CountersGet(), id); }
};

}  // namespace Detail
}  // namespace API
