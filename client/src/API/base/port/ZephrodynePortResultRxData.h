#pragma once
// One receive class of a port's counters (unicast, broadcast, or all frames), as a child of the
// port's result snapshot or of one sample of its result history. The owner replaces the counters
// in place on each refresh, so references held by scripts stay valid.
//
// A counter that the server did not report is absent, not zero: its getter raises
// API::PrivateExceptions::CounterUnavailable with the counter's name.

#include <functional>
#include <ostream>
#include <string>

#include "core/AbstractObject.h"
#include "results/CounterValues.h"
#include "core/Proxy.h"
#include "Quorvane/Communication/Port.h"

namespace API {

class ZephrodynePortResultRxData : public AbstractObject, public proxy::Proxiable<ZephrodynePortResultRxData> {
public:
    using Counters = Quorvane::Communication::Port::Counters;
    enum CounterType : int { RxBroadcast = 0, RxUnicast = 1, RxAll = 2 };

    // Object name "ZephrodynePortResultRxData", below `owner`, with its own copy of `counters`.
    ZephrodynePortResultRxData(AbstractObject& owner, CounterType type, Counters counters);
    ~ZephrodynePortResultRxData() override;

    // Registers "Counter.Type" and the counters.
    void RegisterAttributes() override;
    void Finalize() override;

    // Replaces the counters; the receive class stays.
    void SetResults(const Counters& counters);
    CounterType CounterTypeGet() const;
    const Counters& CountersGet() const;

    long long PacketCountGet() const;
    long long ByteCountGet() const;
    // Bytes with a 4-byte frame check sequence per frame.
    long long ByteCountWithCRCGet() const;
    long long TimestampGet() const;
    long long TimestampFirstGet() const;
    long long TimestampLastGet() const;
    int FramesizeMinimumGet() const;
    int FramesizeMaximumGet() const;
    long long IntervalDurationGet() const;

private:
    CounterType type_;
    CounterValues<Counters> counters_;
};

// "RxBroadcast", "RxUnicast", "RxAll"; "UNKNOWN" for any other value.
std::string ConvertCounterType(ZephrodynePortResultRxData::CounterType type);
std::ostream& operator<<(std::ostream& out, ZephrodynePortResultRxData::CounterType type);

namespace Detail {

// The all-frames counters of one sample: the sum of the unicast and broadcast frame and byte
// counts, the earlier first and the later last frame, the smaller minimum and the larger
// maximum frame size, and one time stamp and interval duration (the unicast one when the two
// disagree; each disagreement, and data of old servers, is logged as a warning). When neither
// map has an interval duration, `samplingInterval` is asked for it. Other ids are left out; the
// result is in ascending id order.
ZephrodynePortResultRxData::Counters MergeRxAll(const ZephrodynePortResultRxData::Counters& unicast,
                                                const ZephrodynePortResultRxData::Counters& broadcast,
                                                const std::function<long long()>& samplingInterval);

}  // namespace Detail
}  // namespace API
