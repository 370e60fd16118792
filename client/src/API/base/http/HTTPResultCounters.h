#pragma once
// The HTTP counters of one reading of a session, as the server sent them, with the getters and
// the description attributes that a sample of the HTTP history (HTTPResultData) and the HTTP
// snapshot (HTTPResultSnapshot) share: one getter set and one attribute table for both.
//
// A counter that the reading lacks is absent, not zero: its getter raises
// API::PrivateExceptions::CounterUnavailable naming the counter ("TxHeaderBytes"), a total or a
// duration names the first absent counter it reads, and an attribute prints "(unavailable)".
// The latency getters return the caller's default instead. Sums and differences wrap in two's
// complement.

#include "core/DataRate.h"
#include "core/MetaData.h"
#include "Quorvane/Communication/HTTPSessionInfo.h"
#include "results/SessionCounters.h"

namespace API {

class HTTPSessionInfo;

// The getters of every session reading come with SessionCounters.
class HTTPResultCounters : public SessionCounters<Quorvane::Communication::HTTP::SessionInfo::Counters> {
public:
    // Times are server times in nanoseconds since the epoch, durations nanoseconds.
    long long RxTimestampFirstGet() const;
    long long TxTimestampFirstGet() const;

    // The byte total over the duration of the reading (getRxDuration, getTxDuration); a total of
    // 0 is a rate of 0 bytes over 0 ns, whatever the times.
    DataRate RxByteCountRateGet() const;
    DataRate TxByteCountRateGet() const;
    // The rate of the data that the request moved: the receive rate of a GET client and of a PUT
    // server, the transmit rate of a PUT client and of a GET server. Another method raises
    // InvalidEnumException<HTTPRequestMethod>.
    DataRate AverageDataSpeedGet() const;

    // Nanoseconds; `defaultValue` when the server did not report the figure.
    long long LatencyAverageGet(long long defaultValue) const;
    long long LatencyMinimumGet(long long defaultValue) const;
    long long LatencyMaximumGet(long long defaultValue) const;
    long long JitterGet(long long defaultValue) const;

    // A cumulative reading: the time from the first to the last received (sent) packet; an
    // interval reading: its interval duration.
    long long getRxDuration() const;
    long long getTxDuration() const;

protected:
    // `session` answers the method and the side of the session for AverageDataSpeedGet.
    HTTPResultCounters(const HTTPSessionInfo& session, bool cumulative, Counters counters);
    ~HTTPResultCounters() = default;

    // Registers the attributes of a reading on `object`: 17 for a sample; for a snapshot the
    // totals under other names, no average speed, and the refresh time stamp (counter 130).
    enum class Attributes { Sample, Snapshot };
    void RegisterCounterAttributes(MetaData& object, Attributes which) const;

private:
    const HTTPSessionInfo& session_;
    bool cumulative_;
};

}  // namespace API
