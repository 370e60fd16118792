#pragma once
// The protocol's error classes. A server reports one of them as its chain of class names (most
// general first) and a message; the client knows each remote error by the last name of the
// chain of the matching class here, and raises a few of them itself from local checks.

#include <string>
#include <type_traits>

#include "Quorvane/RPC/Exception.h"

namespace Quorvane {
namespace Communication {

namespace Detail {
// A message argument: any printable value that is not itself an error.
template <class T>
using EnableIfMessage = std::enable_if_t<!std::is_base_of_v<RPC::Exception, std::decay_t<T>>>;
}  // namespace Detail

// The root of the protocol errors. It contributes no name of its own and only exists as the
// base part of a named error.
class Exception : public RPC::Exception {
protected:
    Exception() = default;
    template <class T, class = Detail::EnableIfMessage<T>>
    explicit Exception(const T& value) : RPC::Exception(ConvertToString(value)) {}
};

// Each error appends its own name to the chain after its base has appended theirs. The value
// constructor takes the message as any value a text stream can print.
#define QUORVANE_PROTOCOL_ERROR(Name, Base)                                    \
    class Name : public Base {                                                 \
    public:                                                                    \
        Name() { addType(#Name); }                                             \
        template <class T, class = Detail::EnableIfMessage<T>>                 \
        explicit Name(const T& value) : Base(value) { addType(#Name); }        \
    };

QUORVANE_PROTOCOL_ERROR(TechnicalError, Exception)
QUORVANE_PROTOCOL_ERROR(DomainError, Exception)

QUORVANE_PROTOCOL_ERROR(ConfigError, DomainError)
QUORVANE_PROTOCOL_ERROR(InitializationError, DomainError)
QUORVANE_PROTOCOL_ERROR(InProgressError, DomainError)
QUORVANE_PROTOCOL_ERROR(TCPConnectionAborted, DomainError)
QUORVANE_PROTOCOL_ERROR(TCPConnectionResetByPeer, DomainError)

QUORVANE_PROTOCOL_ERROR(AddressResolutionFailed, InitializationError)
QUORVANE_PROTOCOL_ERROR(DHCPFailed, InitializationError)
QUORVANE_PROTOCOL_ERROR(PPPoEDiscoveryTimeout, InitializationError)
QUORVANE_PROTOCOL_ERROR(RouterRequired, InitializationError)
QUORVANE_PROTOCOL_ERROR(RouterSolicitationFailed, InitializationError)
QUORVANE_PROTOCOL_ERROR(TCPAlreadyConnected, InitializationError)
QUORVANE_PROTOCOL_ERROR(TCPConnectionRefused, InitializationError)
QUORVANE_PROTOCOL_ERROR(TCPConnectionTimeout, InitializationError)

QUORVANE_PROTOCOL_ERROR(ConfigAttemptedDuringRun, InProgressError)

QUORVANE_PROTOCOL_ERROR(BadFilter, ConfigError)
QUORVANE_PROTOCOL_ERROR(BadFrameLength, ConfigError)
QUORVANE_PROTOCOL_ERROR(BadIPAddress, ConfigError)
QUORVANE_PROTOCOL_ERROR(BadMACAddress, ConfigError)
QUORVANE_PROTOCOL_ERROR(DeviceAlreadyLocked, ConfigError)
QUORVANE_PROTOCOL_ERROR(DeviceNotLocked, ConfigError)
QUORVANE_PROTOCOL_ERROR(DeviceUnavailable, ConfigError)
QUORVANE_PROTOCOL_ERROR(DuplicateAddressDetected, ConfigError)
QUORVANE_PROTOCOL_ERROR(FrameSizeExceedsMDL, ConfigError)
QUORVANE_PROTOCOL_ERROR(FrameTooSmall, ConfigError)
QUORVANE_PROTOCOL_ERROR(HTTPRestartNotAllowed, ConfigError)
QUORVANE_PROTOCOL_ERROR(IncompleteConfig, ConfigError)
QUORVANE_PROTOCOL_ERROR(InvalidConfig, ConfigError)
QUORVANE_PROTOCOL_ERROR(InvalidCongestionAvoider, ConfigError)
QUORVANE_PROTOCOL_ERROR(InvalidDestination, ConfigError)
QUORVANE_PROTOCOL_ERROR(InvalidPortNumber, ConfigError)
QUORVANE_PROTOCOL_ERROR(InvalidRangeBoundaries, ConfigError)
QUORVANE_PROTOCOL_ERROR(InvalidRequestSize, ConfigError)
QUORVANE_PROTOCOL_ERROR(InvalidRequestURI, ConfigError)
QUORVANE_PROTOCOL_ERROR(InvalidWindowScaleFactor, ConfigError)
QUORVANE_PROTOCOL_ERROR(MaxNumberOfDevicesLocked, ConfigError)
QUORVANE_PROTOCOL_ERROR(MaxVLANCountExceeded, ConfigError)
QUORVANE_PROTOCOL_ERROR(NotAllowed, ConfigError)
QUORVANE_PROTOCOL_ERROR(OnlyOneFrameAllowed, ConfigError)
QUORVANE_PROTOCOL_ERROR(PPPoEServiceNameError, ConfigError)
QUORVANE_PROTOCOL_ERROR(PortNumberAlreadyUsed, ConfigError)
QUORVANE_PROTOCOL_ERROR(ProtocolInUse, ConfigError)
QUORVANE_PROTOCOL_ERROR(SessionAlreadyExists, ConfigError)
QUORVANE_PROTOCOL_ERROR(SessionUnavailable, ConfigError)
QUORVANE_PROTOCOL_ERROR(SystemError, ConfigError)
QUORVANE_PROTOCOL_ERROR(UnknownMobileDevice, ConfigError)
QUORVANE_PROTOCOL_ERROR(UnsupportedConfig, ConfigError)
QUORVANE_PROTOCOL_ERROR(UnsupportedOSError, ConfigError)
QUORVANE_PROTOCOL_ERROR(UnsupportedRxCounter, ConfigError)

QUORVANE_PROTOCOL_ERROR(BadIPv4Address, BadIPAddress)
QUORVANE_PROTOCOL_ERROR(BadIPv6Address, BadIPAddress)

#undef QUORVANE_PROTOCOL_ERROR

}  // namespace Communication
}  // namespace Quorvane
