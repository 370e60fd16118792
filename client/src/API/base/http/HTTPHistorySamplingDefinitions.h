#pragma once
// The member definitions of HTTPHistorySampling.h, for the source of each endpoint built on it,
// which lists its rows and instantiates the template (`template class HTTPHistorySampling<...>;`).

#include "core/RemoteSetting.h"
#include "http/HTTPHistorySampling.h"

namespace API {

template <class Self, class Rows>
HTTPHistorySampling<Self, Rows>::HTTPHistorySampling() : rows_(std::make_unique<Rows>()) {}

template <class Self, class Rows> HTTPHistorySampling<Self, Rows>::~HTTPHistorySampling() = default;

template <class Self, class Rows>
void HTTPHistorySampling<Self, Rows>::HistorySamplingIntervalDurationSet(long long duration) {
    rows_->interval.set(self(), duration);
}

template <class Self, class Rows> long long HTTPHistorySampling<Self, Rows>::HistorySamplingIntervalDurationGet() const {
    return rows_->interval.get(self());
}

template <class Self, class Rows> void HTTPHistorySampling<Self, Rows>::HistorySamplingBufferLengthSet(long long length) {
    rows_->bufferLength.set(self(), length);
}

template <class Self, class Rows> long long HTTPHistorySampling<Self, Rows>::HistorySamplingBufferLengthGet() const {
    return rows_->bufferLength.get(self());
}

template <class Self, class Rows>
void HTTPHistorySampling<Self, Rows>::TcpHistorySamplingIntervalDurationSet(long long duration) {
    rows_->tcpInterval.set(self(), duration);
}

template <class Self, class Rows>
long long HTTPHistorySampling<Self, Rows>::TcpHistorySamplingIntervalDurationGet() const {
    return rows_->tcpInterval.get(self());
}

template <class Self, class Rows>
void HTTPHistorySampling<Self, Rows>::TcpHistorySamplingBufferLengthSet(long long length) {
    rows_->tcpBufferLength.set(self(), length);
}

template <class Self, class Rows> long long HTTPHistorySampling<Self, Rows>::TcpHistorySamplingBufferLengthGet() const {
    return rows_->tcpBufferLength.get(self());
}

}  // namespace API
