/*
 * Translates remote errors through a map from error type names to handlers that throw API
 * exceptions. installOn fills the map and then gives the client a mapper, which rethrows the
 * exception being handled and passes it to Translate. Translate walks the chain of type names from
 * last to first, and falls back to a TechnicalError. The handlers hold a plain pointer to this
 * table for the server text, so the table must stay alive and at its address as long as they can
 * run.
 */
#include "session/RemoteErrorTable.h"

#include <utility>

#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "Quorvane/Communication/Exception.h"
#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/Exception.h"

namespace API {

RemoteErrorTable::RemoteErrorTable(std::string server) : server_(std::move(server)) {}

void RemoteErrorTable::registerHandler(const std::string& key, Handler handler) {
    handlers_[key] = std::move(handler);
}

// For a chain "Exception", "DomainError" the key is "DomainError". Registration uses this on a
// sample object, so an entry's key is the name that the class itself puts last.
std::string RemoteErrorTable::KeyOf(const Quorvane::RPC::Exception& e) {
    return e.getTypes().empty() ? std::string("Exception") : e.getTypes().back();
}

void RemoteErrorTable::installOn(Quorvane::RPC::Client& client, std::shared_ptr<const RemoteErrorTable> self,
                                 Handler unreachable) {
    RegisterProtocolErrors();
    // The sample errors here and below are built only to read their type names; KeyOf does not
    // look at their arguments. Both entries come after the protocol's, so they would replace one
    // with the same key.
    registerHandler(KeyOf(Quorvane::RPC::Client::ConnectionError("", 0)), std::move(unreachable));
    // Captures the plain pointer: a shared one, stored in the table's own map, would make the
    // table own itself and never be freed. The mapper below holds the shared pointer instead.
    registerHandler(KeyOf(Quorvane::RPC::UnknownCommand("")), [this](const Quorvane::RPC::Exception& e) {
        throw Stamped(UnsupportedFeature(e.getMessage() + ". Please update your server."));
    });
    client.setExceptionMapper([self = std::move(self)] {
        try {
            // Rethrows the exception being handled, so the mapper must be called from within a
            // catch block; without a current exception this statement ends the program. An
            // exception that is not an RPC one leaves the mapper unchanged.
            throw;
        } catch (const Quorvane::RPC::Exception& e) {
            self->Translate(e);
        }
    });
}

const std::string& RemoteErrorTable::MessageOf(const Quorvane::RPC::Exception& e) { return e.getMessage(); }

void RemoteErrorTable::Translate(const Quorvane::RPC::Exception& e) const {
    const std::vector<std::string>& types = e.getTypes();
    // The most derived name with an entry wins: the chain's order decides, not the classes.
    for (auto name = types.rbegin(); name != types.rend(); ++name) {
        // With entries for "A" and "B", the chain "A", "B", "C" finds nothing for "C", then runs
        // the handler of "B", whose throw ends the search before "A".
        const auto entry = handlers_.find(*name);
        if (entry == handlers_.end()) continue;
        entry->second(e);
        break;  // a handler that returned: fall back below rather than return
    }
    // Reached when no name has an entry, when the chain is empty, or when a handler returned. The
    // text names the last type of the chain even if a more general one had matched: "C" with
    // message "no route" gives "C (no route)".
    const std::string last = KeyOf(e);
    QUORVANE_LOG(Quorvane::Logging::WARNING) << "No exception dispatcher for name=" << last
                                             << " value=" << e.getMessage();
    throw Stamped(TechnicalError(last + " (" + e.getMessage() + ")"));
}

// Each row names the remote class, default-constructed for its key, and then the API class, built
// from the remote message. The order of rows does not decide which entry a chain finds. A remote
// class without a row is still translated, by its nearest ancestor in the chain that has one, so a
// row is needed only where callers must tell the error apart.
void RemoteErrorTable::RegisterProtocolErrors() {
    namespace R = Quorvane::Communication;
    namespace P = PrivateExceptions;
    Register<R::TechnicalError, TechnicalError>();
    Register<R::DomainError, DomainError>();
    Register<R::ConfigError, ConfigError>();
    Register<R::InitializationError, InitializationError>();
    Register<R::InProgressError, InProgressError>();
    Register<R::AddressResolutionFailed, AddressResolutionFailed>();
    Register<R::DHCPFailed, DHCPFailed>();
    Register<R::RouterRequired, RouterRequired>();
    Register<R::RouterSolicitationFailed, RouterSolicitationFailed>();
    Register<R::TCPAlreadyConnected, TCPAlreadyConnected>();
    Register<R::TCPConnectionRefused, TCPConnectionRefused>();
    Register<R::TCPConnectionTimeout, TCPConnectionTimeout>();
    Register<R::TCPConnectionResetByPeer, TCPConnectionResetByPeer>();
    Register<R::TCPConnectionAborted, TCPConnectionAborted>();
    Register<R::PortNumberAlreadyUsed, PortNumberAlreadyUsed>();
    // From here on the API counterparts come from PrivateExceptions; those above are found in API
    // itself. The same name may exist on both sides, so the qualifier decides what is thrown.
    Register<R::BadIPAddress, P::BadIPAddress>();
    Register<R::BadIPv4Address, P::BadIPv4Address>();
    Register<R::BadIPv6Address, P::BadIPv6Address>();
    Register<R::BadMACAddress, P::BadMACAddress>();
    Register<R::IncompleteConfig, P::IncompleteConfig>();
    Register<R::InvalidConfig, P::InvalidConfig>();
    Register<R::UnsupportedConfig, P::UnsupportedConfig>();
    Register<R::NotAllowed, P::NotAllowed>();
    Register<R::ProtocolInUse, P::ProtocolInUse>();
    Register<R::SessionAlreadyExists, P::SessionAlreadyExists>();
    Register<R::ConfigAttemptedDuringRun, P::ConfigAttemptedDuringRun>();
    Register<R::HTTPRestartNotAllowed, P::HTTPRestartNotAllowed>();
    Register<R::DuplicateAddressDetected, P::DuplicateAddressDetected>();
    Register<R::SessionUnavailable, P::SessionUnavailable>();
    Register<R::InvalidWindowScaleFactor, P::InvalidWindowScaleFactor>();
    Register<R::InvalidRequestSize, P::InvalidRequestSize>();
    Register<R::InvalidRequestURI, P::InvalidRequestURI>();
    Register<R::InvalidPortNumber, P::InvalidPortNumber>();
    Register<R::InvalidCongestionAvoider, P::InvalidCongestionAvoider>();
    Register<R::InvalidRangeBoundaries, P::InvalidRangeBoundaries>();
    Register<R::BadFilter, P::BadFilter>();
    Register<R::UnsupportedRxCounter, P::UnsupportedRxCounter>();
    Register<R::FrameSizeExceedsMDL, P::FrameSizeExceedsMDL>();
    Register<R::FrameTooSmall, P::FrameTooSmall>();
    Register<R::BadFrameLength, P::BadFrameLength>();
    Register<R::InvalidDestination, P::InvalidDestination>();
    Register<R::MaxVLANCountExceeded, P::MaxVLANCountExceeded>();
    Register<R::PPPoEDiscoveryTimeout, P::PPPoEDiscoveryTimeout>();
    Register<R::PPPoEServiceNameError, P::PPPoEServiceNameError>();
    Register<R::UnknownMobileDevice, P::UnknownMobileDevice>();
    Register<R::OnlyOneFrameAllowed, P::OnlyOneFrameAllowed>();
    Register<R::DeviceAlreadyLocked, P::DeviceAlreadyLocked>();
    Register<R::DeviceNotLocked, P::DeviceNotLocked>();
    Register<R::DeviceUnavailable, P::DeviceUnavailable>();
    Register<R::MaxNumberOfDevicesLocked, P::MaxNumberOfDevicesLocked>();
    Register<R::UnsupportedOSError, P::UnsupportedOSError>();
    Register<R::SystemError, P::SystemError>();
}

}  // namespace API
