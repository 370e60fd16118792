#pragma once
// The public API exceptions below the levels: the classes that scripts catch by name besides the
// root and the levels of Exception.h.

#include "core/Exception.h"

// X(class, base); a base is named as seen from namespace API.
#define ZEPH_API_PUBLIC_EXCEPTIONS(X)                                                               \
    X(AddressResolutionFailed, InitializationError)                                                 \
    X(DHCPFailed, InitializationError)                                                              \
    X(RouterRequired, InitializationError)                                                          \
    X(RouterSolicitationFailed, InitializationError)                                                \
    X(TCPAlreadyConnected, InitializationError)                                                     \
    X(TCPConnectionRefused, InitializationError)                                                    \
    X(TCPConnectionTimeout, InitializationError)                                                    \
    X(TCPConnectionResetByPeer, DomainError)                                                        \
    X(TCPConnectionAborted, DomainError)                                                            \
    X(PortNumberAlreadyUsed, ConfigError)                                                           \
    X(ZephrodyneServerUnreachable, DomainError)                                                     \
    X(ConvalloUnreachable, DomainError)                                                             \
    X(ZephrodyneServerIncompatible, DomainError)                                                    \
    X(UnsupportedFeature, DomainError)                                                              \
    X(ResponseTimeout, DomainError)

namespace API {
ZEPH_API_PUBLIC_EXCEPTIONS(ZEPH_API_DECLARE_PUBLIC_EXCEPTION)
}  // namespace API
