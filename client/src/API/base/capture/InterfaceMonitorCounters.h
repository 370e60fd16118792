#pragma once
// The fourteen counters of an interface monitor's reading, read alike by the monitor's snapshot
// and by the samples of its history: a counter that the reading lacks reads as 0
// (MissingCounter::Zero), an id that
// occurs twice counts at its first position, and the four frame sizes are the low 32 bits of
// the value. A class derives from it and answers `const Counters& CountersGet() const`:
//
//     class InterfaceMonitorResultData : ..., public InterfaceMonitorCounters<InterfaceMonitorResultData> {
//         const Counters& CountersGet() const;
//     };

#include <cstdint>
#include <string>

#include "core/AbstractObject.h"
#include "core/DataSize.h"
#include "core/Duration.h"
#include "core/WrappingArithmetic.h"
#include "Quorvane/Communication/InterfaceMonitor.h"
#include "results/CounterValues.h"

namespace API {

template <class Derived> class InterfaceMonitorCounters {
public:
    using Counters = Quorvane::Communication::InterfaceMonitor::Counters;
    using Id = Quorvane::Communication::InterfaceMonitor::CounterId;

    // Nanoseconds.
    long long TimestampGet() const { return Read(Id::Timestamp); }
    long long IntervalDurationGet() const { return Read(Id::IntervalDuration); }
    long long RxPacketCountGet() const { return Read(Id::RxPacketCount); }
    long long RxByteCountGet() const { return Read(Id::RxByteCount); }
    long long RxTimestampFirstGet() const { return Read(Id::RxTimestampFirst); }
    long long RxTimestampLastGet() const { return Read(Id::RxTimestampLast); }
    int RxFramesizeMinimumGet() const { return Low32(Read(Id::RxFramesizeMinimum)); }
    int RxFramesizeMaximumGet() const { return Low32(Read(Id::RxFramesizeMaximum)); }
    long long TxPacketCountGet() const { return Read(Id::TxPacketCount); }
    long long TxByteCountGet() const { return Read(Id::TxByteCount); }
    long long TxTimestampFirstGet() const { return Read(Id::TxTimestampFirst); }
    long long TxTimestampLastGet() const { return Read(Id::TxTimestampLast); }
    int TxFramesizeMinimumGet() const { return Low32(Read(Id::TxFramesizeMinimum)); }
    int TxFramesizeMaximumGet() const { return Low32(Read(Id::TxFramesizeMaximum)); }

protected:
    ~InterfaceMonitorCounters() = default;

    // One attribute per counter, named as the counter: times as durations, byte counts as
    // sizes, the rest in decimal.
    void RegisterCounterAttributes(AbstractObject& object) const {
        enum class Form { Decimal, FrameSize, Duration, Size };
        static const struct {
            Id id;
            Form form;
        } counters[] = {
            {Id::Timestamp, Form::Duration},           {Id::IntervalDuration, Form::Duration},
            {Id::RxPacketCount, Form::Decimal},        {Id::RxByteCount, Form::Size},
            {Id::RxTimestampFirst, Form::Duration},    {Id::RxTimestampLast, Form::Duration},
            {Id::RxFramesizeMinimum, Form::FrameSize}, {Id::RxFramesizeMaximum, Form::FrameSize},
            {Id::TxPacketCount, Form::Decimal},        {Id::TxByteCount, Form::Size},
            {Id::TxTimestampFirst, Form::Duration},    {Id::TxTimestampLast, Form::Duration},
            {Id::TxFramesizeMinimum, Form::FrameSize}, {Id::TxFramesizeMaximum, Form::FrameSize},
        };
        for (const auto& counter : counters) {
            const Id id = counter.id;
            const Form form = counter.form;
            object.RegisterAttributeImpl(Quorvane::Communication::InterfaceMonitor::ConvertCounterId(id),
                                         [this, id, form]() -> std::string {
                                             switch (form) {
                                                 case Form::FrameSize:
                                                     return std::to_string(Low32(Read(id)));
                                                 case Form::Duration:
                                                     return MetaData::ToStringImpl(Duration(Read(id)),
                                                                                   MetaData::Identity<Duration>());
                                                 case Form::Size:
                                                     return MetaData::ToStringImpl(DataSize(Read(id)),
                                                                                   MetaData::Identity<DataSize>());
                                                 case Form::Decimal:
                                                     break;
                                             }
                                             return std::to_string(Read(id));
                                         });
        }
    }

private:
    long long Read(Id id) const {
        return CounterValues<Counters, MissingCounter::Zero>::Read(static_cast<const Derived&>(*this).CountersGet(), id);
    }
};

}  // namespace API
