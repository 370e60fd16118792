#pragma once
// The member definitions of TCPOptions.h, and the wire form of the congestion-avoidance
// algorithm, for the source of each endpoint built on it, which lists its rows and instantiates
// the template (`template class TCPOptions<...>;`).

#include <string>
#include <tuple>

#include "core/RemoteSetting.h"
#include "core/TextUtilities.h"
#include "tcp/TCPOptions.h"

namespace API {

// The algorithm travels as its lower-case text and is parsed ignoring letter case; a value
// without a text raises InvalidEnumException and a text that names none the parser's error,
// before anything is sent or kept.
struct AlgorithmText {
    template <class Owner>
    static std::tuple<std::string> toWire(const Owner&, TCPCongestionAvoidanceAlgorithm algorithm) {
        return std::tuple<std::string>(StringToLower(ConvertTCPCongestionAvoidanceAlgorithmToString(algorithm)));
    }
    static TCPCongestionAvoidanceAlgorithm fromWire(const std::string& text) {
        return ParseTCPCongestionAvoidanceAlgorithmFromString(text);
    }
};

template <class Self, class Rows> TCPOptions<Self, Rows>::TCPOptions() : rows_(std::make_unique<Rows>()) {}

template <class Self, class Rows> TCPOptions<Self, Rows>::~TCPOptions() = default;

template <class Self, class Rows> void TCPOptions<Self, Rows>::MaximumSegmentSizeSet(int size) {
    rows_->maximumSegmentSize.set(self(), size);
}

template <class Self, class Rows> int TCPOptions<Self, Rows>::MaximumSegmentSizeGet() const {
    return rows_->maximumSegmentSize.get(self());
}

template <class Self, class Rows> void TCPOptions<Self, Rows>::ReceiveWindowInitialSizeSet(int size) {
    rows_->receiveWindowInitialSize.set(self(), size);
}

template <class Self, class Rows> int TCPOptions<Self, Rows>::ReceiveWindowInitialSizeGet() const {
    return rows_->receiveWindowInitialSize.get(self());
}

template <class Self, class Rows> void TCPOptions<Self, Rows>::ReceiveWindowScalingEnable(bool enable) {
    rows_->receiveWindowScaling.set(self(), enable);
}

template <class Self, class Rows> bool TCPOptions<Self, Rows>::ReceiveWindowScalingIsEnabled() const {
    return rows_->receiveWindowScaling.get(self());
}

template <class Self, class Rows> void TCPOptions<Self, Rows>::ReceiveWindowScalingValueSet(int value) {
    rows_->receiveWindowScale.set(self(), value);
}

template <class Self, class Rows> int TCPOptions<Self, Rows>::ReceiveWindowScalingValueGet() const {
    return rows_->receiveWindowScale.get(self());
}

template <class Self, class Rows> void TCPOptions<Self, Rows>::SlowStartThresholdSet(int threshold) {
    rows_->slowStartThreshold.set(self(), threshold);
}

template <class Self, class Rows> int TCPOptions<Self, Rows>::SlowStartThresholdGet() const {
    return rows_->slowStartThreshold.get(self());
}

template <class Self, class Rows>
void TCPOptions<Self, Rows>::TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm) {
    rows_->congestionAvoidanceAlgorithm.set(self(), algorithm);
}

template <class Self, class Rows>
TCPCongestionAvoidanceAlgorithm TCPOptions<Self, Rows>::TcpCongestionAvoidanceAlgorithmGet() const {
    return rows_->congestionAvoidanceAlgorithm.get(self());
}

template <class Self, class Rows> void TCPOptions<Self, Rows>::TcpPragueEnable(bool enable) {
    rows_->prague.set(self(), enable);
}

template <class Self, class Rows> bool TCPOptions<Self, Rows>::TcpPragueIsEnabled() const {
    return rows_->prague.get(self());
}

}  // namespace API
