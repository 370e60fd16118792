#pragma once
// The member definitions of TCPOptions.h, its rows and the wire form of the congestion-avoidance
// algorithm, for the source of each endpoint built on it, which gives its traits and instantiates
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

// The commands of the seven rows, from an endpoint's area namespace; the areas name the four of
// the window scaling (switch set and get, value set and get) each their own way.
#define ZEPH_TCP_OPTION_COMMANDS(Area, ScalingSet, ScalingGet, ScaleSet, ScaleGet)                  \
    ZEPH_SETTING_COMMANDS(Area, SetMaximumSegmentSize, GetMaximumSegmentSize);                     \
    ZEPH_SETTING_COMMANDS(Area, SetInitialWindowSize, GetInitialWindowSize);                       \
    using SetWindowScaleEnabled = Area::ScalingSet;                                                \
    using IsWindowScaleEnabled = Area::ScalingGet;                                                 \
    using SetReceiveWindowScale = Area::ScaleSet;                                                  \
    using GetReceiveWindowScale = Area::ScaleGet;                                                  \
    ZEPH_SETTING_COMMANDS(Area, SetSlowStartThreshold, GetSlowStartThreshold);                     \
    ZEPH_SETTING_COMMANDS(Area, SetCongestionAvoidanceAlgorithm, GetCongestionAvoidanceAlgorithm); \
    ZEPH_SETTING_COMMANDS(Area, SetPragueEnabled, IsPragueEnabled)

// The HTTP client's rules; an endpoint's traits derive from it and state each difference in one
// line.
struct TCPOptionTraits {
    // Of the initial window size, the window scaling switch, the slow-start threshold and the
    // algorithm.
    static constexpr GetterRule Asked = GetterRule::AskAlways;
    // Of the window scaling value.
    static constexpr GetterRule ScaleAsked = GetterRule::AskOnce;
    // Whether a maximum segment size of 0 counts as unknown (asked again).
    static constexpr EmptyIs SegmentSizeEmpty = EmptyIs::Value;
    // How the window scaling switch travels.
    using ScalingWire = AsIs<bool>;
};

// The seven settings over an endpoint's traits; the maximum segment size is asked once, TCP
// Prague while unset.
template <class Traits> struct TCPOptionRows {
    using T = Traits;

    RemoteSetting<int, GetterRule::AskOnce, typename T::SetMaximumSegmentSize, typename T::GetMaximumSegmentSize,
                  AsIs<int>, T::SegmentSizeEmpty>
        maximumSegmentSize;
    RemoteSetting<int, T::Asked, typename T::SetInitialWindowSize, typename T::GetInitialWindowSize>
        receiveWindowInitialSize;
    RemoteSetting<bool, T::Asked, typename T::SetWindowScaleEnabled, typename T::IsWindowScaleEnabled,
                  typename T::ScalingWire>
        receiveWindowScaling;
    RemoteSetting<int, T::ScaleAsked, typename T::SetReceiveWindowScale, typename T::GetReceiveWindowScale>
        receiveWindowScale;
    RemoteSetting<int, T::Asked, typename T::SetSlowStartThreshold, typename T::GetSlowStartThreshold>
        slowStartThreshold;
    RemoteSetting<TCPCongestionAvoidanceAlgorithm, T::Asked, typename T::SetCongestionAvoidanceAlgorithm,
                  typename T::GetCongestionAvoidanceAlgorithm, AlgorithmText>
        congestionAvoidanceAlgorithm;
    RemoteSetting<bool, GetterRule::AskWhileUnset, typename T::SetPragueEnabled, typename T::IsPragueEnabled> prague;
};

template <class Self, class Traits>
TCPOptions<Self, Traits>::TCPOptions() : rows_(std::make_unique<TCPOptionRows<Traits>>()) {}

template <class Self, class Traits> TCPOptions<Self, Traits>::~TCPOptions() = default;

template <class Self, class Traits> void TCPOptions<Self, Traits>::MaximumSegmentSizeSet(int size) {
    rows_->maximumSegmentSize.set(self(), size);
}

template <class Self, class Traits> int TCPOptions<Self, Traits>::MaximumSegmentSizeGet() const {
    return rows_->maximumSegmentSize.get(self());
}

template <class Self, class Traits> void TCPOptions<Self, Traits>::ReceiveWindowInitialSizeSet(int size) {
    rows_->receiveWindowInitialSize.set(self(), size);
}

template <class Self, class Traits> int TCPOptions<Self, Traits>::ReceiveWindowInitialSizeGet() const {
    return rows_->receiveWindowInitialSize.get(self());
}

template <class Self, class Traits> void TCPOptions<Self, Traits>::ReceiveWindowScalingEnable(bool enable) {
    rows_->receiveWindowScaling.set(self(), enable);
}

template <class Self, class Traits> bool TCPOptions<Self, Traits>::ReceiveWindowScalingIsEnabled() const {
    return rows_->receiveWindowScaling.get(self());
}

template <class Self, class Traits> void TCPOptions<Self, Traits>::ReceiveWindowScalingValueSet(int value) {
    rows_->receiveWindowScale.set(self(), value);
}

template <class Self, class Traits> int TCPOptions<Self, Traits>::ReceiveWindowScalingValueGet() const {
    return rows_->receiveWindowScale.get(self());
}

template <class Self, class Traits> void TCPOptions<Self, Traits>::SlowStartThresholdSet(int threshold) {
    rows_->slowStartThreshold.set(self(), threshold);
}

template <class Self, class Traits> int TCPOptions<Self, Traits>::SlowStartThresholdGet() const {
    return rows_->slowStartThreshold.get(self());
}

template <class Self, class Traits>
void TCPOptions<Self, Traits>::TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm) {
    rows_->congestionAvoidanceAlgorithm.set(self(), algorithm);
}

template <class Self, class Traits>
TCPCongestionAvoidanceAlgorithm TCPOptions<Self, Traits>::TcpCongestionAvoidanceAlgorithmGet() const {
    return rows_->congestionAvoidanceAlgorithm.get(self());
}

template <class Self, class Traits> void TCPOptions<Self, Traits>::TcpPragueEnable(bool enable) {
    rows_->prague.set(self(), enable);
}

template <class Self, class Traits> bool TCPOptions<Self, Traits>::TcpPragueIsEnabled() const {
    return rows_->prague.get(self());
}

}  // namespace API
