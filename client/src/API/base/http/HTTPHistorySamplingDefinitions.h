#pragma once
// The member definitions of HTTPHistorySampling.h and its rows, for the source of each endpoint
// built on it, which gives its traits and instantiates the template
// (`template class HTTPHistorySampling<...>;`).

#include "core/RemoteSetting.h"
#include "http/HTTPHistorySampling.h"

namespace API {

// The commands of the four rows, from the area's namespace (the client's and the server's name
// them alike).
#define ZEPH_HTTP_HISTORY_COMMANDS(Area)                                                           \
    ZEPH_SETTING_COMMANDS(Area, SetHistoryIntervalDuration, GetHistoryIntervalDuration);           \
    ZEPH_SETTING_COMMANDS(Area, SetHistoryIntervalBufferLength, GetHistoryBufferLength);           \
    ZEPH_SETTING_COMMANDS(Area, SetTcpHistoryIntervalDuration, GetTcpHistoryIntervalDuration);     \
    ZEPH_SETTING_COMMANDS(Area, SetTcpHistoryIntervalBufferLength, GetTcpHistoryBufferLength)

// The four settings over an endpoint's traits, each asked once, then kept.
template <class Traits> struct HTTPHistoryRows {
    template <class Set, class Get> using Asked = RemoteSetting<long long, GetterRule::AskOnce, Set, Get>;
    using T = Traits;

    Asked<typename T::SetHistoryIntervalDuration, typename T::GetHistoryIntervalDuration> interval;
    Asked<typename T::SetHistoryIntervalBufferLength, typename T::GetHistoryBufferLength> bufferLength;
    Asked<typename T::SetTcpHistoryIntervalDuration, typename T::GetTcpHistoryIntervalDuration> tcpInterval;
    Asked<typename T::SetTcpHistoryIntervalBufferLength, typename T::GetTcpHistoryBufferLength> tcpBufferLength;
};

template <class Self, class Traits>
HTTPHistorySampling<Self, Traits>::HTTPHistorySampling() : rows_(std::make_unique<HTTPHistoryRows<Traits>>()) {}

template <class Self, class Traits> HTTPHistorySampling<Self, Traits>::~HTTPHistorySampling() = default;

template <class Self, class Traits>
void HTTPHistorySampling<Self, Traits>::HistorySamplingIntervalDurationSet(long long duration) {
    rows_->interval.set(self(), duration);
}

template <class Self, class Traits> long long HTTPHistorySampling<Self, Traits>::HistorySamplingIntervalDurationGet() const {
    return rows_->interval.get(self());
}

template <class Self, class Traits> void HTTPHistorySampling<Self, Traits>::HistorySamplingBufferLengthSet(long long length) {
    rows_->bufferLength.set(self(), length);
}

template <class Self, class Traits> long long HTTPHistorySampling<Self, Traits>::HistorySamplingBufferLengthGet() const {
    return rows_->bufferLength.get(self());
}

template <class Self, class Traits>
void HTTPHistorySampling<Self, Traits>::TcpHistorySamplingIntervalDurationSet(long long duration) {
    rows_->tcpInterval.set(self(), duration);
}

template <class Self, class Traits>
long long HTTPHistorySampling<Self, Traits>::TcpHistorySamplingIntervalDurationGet() const {
    return rows_->tcpInterval.get(self());
}

template <class Self, class Traits>
void HTTPHistorySampling<Self, Traits>::TcpHistorySamplingBufferLengthSet(long long length) {
    rows_->tcpBufferLength.set(self(), length);
}

template <class Self, class Traits> long long HTTPHistorySampling<Self, Traits>::TcpHistorySamplingBufferLengthGet() const {
    return rows_->tcpBufferLength.get(self());
}

}  // namespace API
