#pragma once
// The fine-grained API exceptions of namespace API::PrivateExceptions. Each sits under one public
// class and sets only its message key, so when it is caught and copied as that public class it
// keeps its own key, info and text:
//
//     throw API::PrivateExceptions::InvalidArgumentException("negative count");
//     throw API::PrivateExceptions::Layer2NotSet();

#include "core/Exception.h"

// Declares one private class: its constructors run the base's of the same form, then apply the
// class's own name as message key; the public name stays that of the base.
#define ZEPH_API_DECLARE_PRIVATE_EXCEPTION(Name, Base)                                                \
    class Name : public Base {                                                                      \
    public:                                                                                         \
        Name() : Base() { setPrivateName(#Name); }                                                  \
        explicit Name(const std::string& info) : Base(info) { setPrivateName(#Name); }              \
        template <class T, class = ::API::Detail::EnableIfExceptionInfo<T>>                         \
        explicit Name(const T& info) : Base(info) {                                                 \
            setPrivateName(#Name);                                                                  \
        }                                                                                           \
        ~Name() override;                                                                           \
    };

// X(class, base), each after its base; a base is named as seen from API::PrivateExceptions.
// Infos that raisers pass:
// NotImplemented: none or a text. CounterUnavailable: a counter name or a counter/result id.
// InvalidConfig, InvalidArgumentException: a text or a signed 64-bit integer.
// FrameSizeExceedsMDL, FrameTooSmall: a text or a 64-bit size. OutOfRange: none, a text or an
// unsigned 64-bit value. ParseEnumException: "<enumeration>: <text>" or a 32-bit integer.
// InvalidActionForState: an HTTP request status. UnknownZephrodyneInterface: the interface name.
// Layer2NotSet, Layer2EthIINotSet, Layer2AlreadySet, Layer3NotSet, Layer3AlreadySet,
// ScheduleNotPrepared: never an info. The others: a text.
#define ZEPH_API_PRIVATE_EXCEPTIONS(X)                                                              \
    X(NotImplemented, TechnicalError)                                                               \
    X(BadCastException, TechnicalError)                                                             \
    X(CounterUnavailable, DomainError)                                                              \
    X(PPPoEDiscoveryTimeout, InitializationError)                                                   \
    X(ConfigAttemptedDuringRun, InProgressError)                                                    \
    X(BadIPAddress, ConfigError)                                                                    \
    X(BadMACAddress, ConfigError)                                                                   \
    X(IncompleteConfig, ConfigError)                                                                \
    X(InvalidConfig, ConfigError)                                                                   \
    X(UnsupportedConfig, ConfigError)                                                               \
    X(NotAllowed, ConfigError)                                                                      \
    X(ProtocolInUse, ConfigError)                                                                   \
    X(SessionAlreadyExists, ConfigError)                                                            \
    X(HTTPRestartNotAllowed, ConfigError)                                                           \
    X(DuplicateAddressDetected, ConfigError)                                                        \
    X(SessionUnavailable, ConfigError)                                                              \
    X(InvalidWindowScaleFactor, ConfigError)                                                        \
    X(InvalidRequestSize, ConfigError)                                                              \
    X(InvalidRequestURI, ConfigError)                                                               \
    X(InvalidPortNumber, ConfigError)                                                               \
    X(InvalidCongestionAvoider, ConfigError)                                                        \
    X(InvalidRangeBoundaries, ConfigError)                                                          \
    X(BadFilter, ConfigError)                                                                       \
    X(UnsupportedRxCounter, ConfigError)                                                            \
    X(FrameSizeExceedsMDL, ConfigError)                                                             \
    X(FrameTooSmall, ConfigError)                                                                   \
    X(BadFrameLength, ConfigError)                                                                  \
    X(InvalidDestination, ConfigError)                                                              \
    X(MaxVLANCountExceeded, ConfigError)                                                            \
    X(PPPoEServiceNameError, ConfigError)                                                           \
    X(UnknownMobileDevice, ConfigError)                                                             \
    X(OnlyOneFrameAllowed, ConfigError)                                                             \
    X(DeviceAlreadyLocked, ConfigError)                                                             \
    X(DeviceNotLocked, ConfigError)                                                                 \
    X(DeviceUnavailable, ConfigError)                                                               \
    X(MaxNumberOfDevicesLocked, ConfigError)                                                        \
    X(UnsupportedOSError, ConfigError)                                                              \
    X(SystemError, ConfigError)                                                                     \
    X(UnknownZephrodyneInterface, ConfigError)                                                      \
    X(Layer2NotSet, ConfigError)                                                                    \
    X(Layer2EthIINotSet, ConfigError)                                                               \
    X(Layer2AlreadySet, ConfigError)                                                                \
    X(Layer3NotSet, ConfigError)                                                                    \
    X(Layer3AlreadySet, ConfigError)                                                                \
    X(InvalidArgumentException, ConfigError)                                                        \
    X(InvalidActionForState, ConfigError)                                                           \
    X(NullPointerException, ConfigError)                                                            \
    X(OutOfRange, ConfigError)                                                                      \
    X(ParseEnumException, ConfigError)                                                              \
    X(ScheduleNotPrepared, ConfigError)                                                             \
    X(BadIPv4Address, BadIPAddress)                                                                 \
    X(BadIPv6Address, BadIPAddress)

namespace API {
namespace PrivateExceptions {
ZEPH_API_PRIVATE_EXCEPTIONS(ZEPH_API_DECLARE_PRIVATE_EXCEPTION)
}  // namespace PrivateExceptions
}  // namespace API
