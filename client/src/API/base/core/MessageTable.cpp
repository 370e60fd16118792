/*
 * Turns an exception's message key and info into the text shown to users. The rows are a constant
 * array that is copied once into a map sorted by key, and every lookup goes through that one
 * shared map. The one-argument GetErrorMessage fetches a template; the two-argument form starts
 * from that result and fills in or removes the placeholder. An unknown key is not an error: it
 * serves as its own template, so callers get some text for any key.
 */
#include "core/MessageTable.h"

#include "core/TextUtilities.h"

namespace API {
namespace {

// Both pointers refer to string literals, which live as long as the program, so a row owns nothing
// and needs no cleanup.
struct MessageRow {
    const char* key;
    const char* text;
};

// Key: the unqualified name of the exception class (levels, public classes, then the classes of
// API::PrivateExceptions); "Unrefreshable", "ScheduleNotRunning" and "ScheduleAlreadyRunning"
// belong to no class.
const MessageRow kMessageRows[] = {
    {"TechnicalError", "Technical error: %s"},
    {"DomainError", "Domain error: %s"},
    {"ConfigError", "Config error: %s"},
    {"InitializationError", "Initialization error: %s"},
    {"InProgressError", "In Progress error: %s"},
    {"AddressResolutionFailed", "Address resolution failed: %s"},
    {"DHCPFailed", "DHCP failed: %s"},
    {"RouterRequired", "A router is required to reach %s"},
    {"RouterSolicitationFailed", "Router solicitation failed"},
    {"TCPAlreadyConnected", "TCP connection already exists"},
    {"TCPConnectionRefused", "TCP connection refused"},
    {"TCPConnectionTimeout", "TCP connection attempt timed out"},
    {"TCPConnectionResetByPeer", "TCP connection was reset by peer"},
    {"TCPConnectionAborted", "TCP connection was aborted"},
    {"PortNumberAlreadyUsed", "Port number already in use: %s"},
    {"BadIPAddress", "Bad IP address: %s"},
    {"BadIPv4Address", "Bad IPv4 address: %s"},
    {"BadIPv6Address", "Bad IPv6 address: %s"},
    {"BadMACAddress", "Bad MAC address: %s"},
    {"IncompleteConfig", "Incomplete config: %s"},
    {"InvalidConfig", "Invalid config: %s"},
    {"UnsupportedConfig", "Unsupported config: %s"},
    {"NotAllowed", "Not allowed: %s"},
    {"ProtocolInUse", "Not allowed: Protocol %s is in use"},
    {"SessionAlreadyExists", "Session already exists"},
    {"ConfigAttemptedDuringRun", "Config attempted during run"},
    {"HTTPRestartNotAllowed", "HTTP restart is not allowed"},
    {"DuplicateAddressDetected", "Duplicate address detected: %s"},
    {"SessionUnavailable", "Session is not available: %s"},
    {"InvalidWindowScaleFactor", "Invalid TCP receive window scale factor: %s"},
    {"InvalidRequestSize", "Invalid request size. Minimum request size is %s."},
    {"InvalidRequestURI", "Invalid request URI: %s"},
    {"InvalidPortNumber", "Invalid port number %s"},
    {"InvalidCongestionAvoider", "Invalid TCP congestion avoidance algorithm: %s"},
    {"InvalidRangeBoundaries", "Invalid range boundaries."},
    {"BadFilter", "Bad filter: %s"},
    {"UnsupportedRxCounter", "Unsupported RX Counter: %s"},
    {"FrameSizeExceedsMDL", "Frame size exceeds MDL of %s"},
    {"FrameTooSmall", "Frame too small: %s"},
    {"BadFrameLength", "Bad frame length: %s"},
    {"InvalidDestination", "Invalid destination: %s"},
    {"MaxVLANCountExceeded", "Too many VLAN tags. Maximum allowed number of VLAN tags is %s."},
    {"PPPoEDiscoveryTimeout", "PPPoE discovery timed out"},
    {"PPPoEServiceNameError", "PPPoE service name error: %s"},
    {"UnknownMobileDevice", "No mobile device known by the identifier %s"},
    {"OnlyOneFrameAllowed", "Only one frame per stream is supported on a mobile device"},
    {"DeviceAlreadyLocked", "Mobile device already locked by %s"},
    {"DeviceNotLocked", "Mobile device not locked"},
    {"DeviceUnavailable", "Mobile Device is unavailable, check if it is registered"},
    {"MaxNumberOfDevicesLocked", "Maximum number of devices locked already"},
    {"UnsupportedOSError", "Unsupported OS on device: %s"},
    {"SystemError", "System error: %s"},
    {"ZephrodyneServerUnreachable", "Failed to connect with the Zephrodyne server: %s"},
    {"ConvalloUnreachable", "Failed to connect with the Convallo: %s"},
    {"ZephrodyneServerIncompatible",
     "Zephrodyne server 1.x is not compatible with 2.x client. Please update your server to 2.x."},
    {"UnsupportedFeature", "Feature not supported by Zephrodyne server: %s"},
    {"ResponseTimeout", "Timeout exceeded while waiting for client response: %s"},
    {"NotImplemented", "Not implemented: %s"},
    {"BadCastException", "BadCastException: %s"},
    {"UnknownZephrodyneInterface", "Zephrodyne interface not found: %s"},
    {"Layer2NotSet", "Layer 2 not set: %s"},
    {"Layer2EthIINotSet", "Layer 2 set, but is not EthII"},
    {"Layer2AlreadySet", "Layer 2 already set: %s"},
    {"Layer3NotSet", "Layer 3 not set: %s"},
    {"Layer3AlreadySet", "Layer 3 already set: %s"},
    {"InvalidArgumentException", "Invalid argument: %s"},
    {"InvalidActionForState", "Invalid action for state: %s"},
    {"NullPointerException", "NullPointerException: %s"},
    {"OutOfRange", "Value outside of allowed range: %s"},
    {"ParseEnumException", "Failed to parse enum string: %s"},
    {"CounterUnavailable", "The counter %s is unavailable"},
    {"Unrefreshable", "This object cannot be refreshed"},
    {"ScheduleNotPrepared", "You must prepare the ScheduleGroup before trying to start it"},
    {"ScheduleNotRunning", "ScheduleGroup is not scheduled at the moment and can't thus be stopped"},
    {"ScheduleAlreadyRunning", "ScheduleGroup is already running, can't add a scheduleObject"},
};

const char* const kPlaceholder = "%s";

// Built on first use under the thread-safe initialisation of a local static and never destroyed,
// so exceptions can still be formatted by code that runs at process exit. A failed build (lack of
// memory) leaves the static uninitialised and the next call tries again.
const std::map<std::string, std::string>& Table() {
    static const std::map<std::string, std::string>* const table =
        new std::map<std::string, std::string>(Detail::GenerateErrorMessages());
    return *table;
}

}  // namespace

namespace Detail {

// Builds a new map on each call, so a caller may change its copy without affecting the lookups,
// which read the one kept by Table.
std::map<std::string, std::string> GenerateErrorMessages() {
    std::map<std::string, std::string> table;
    for (const MessageRow& row : kMessageRows) {
        // emplace leaves an existing entry alone, so a second row with the same key would be
        // ignored without notice.
        table.emplace(row.key, row.text);
    }
    return table;
}

}  // namespace Detail

std::string GetErrorMessage(const std::string& key) {
    const std::map<std::string, std::string>& table = Table();
    const auto row = table.find(key);
    // Returned by value: the other overload edits the text in place, and the shared table must
    // stay unchanged.
    return row == table.end() ? key : row->second;
}

std::string GetErrorMessage(const std::string& key, const std::string& info) {
    std::string text = GetErrorMessage(key);
    if (!info.empty()) {
        // Tested on the template before the info goes in, so a "%s" inside the info does not
        // affect the choice. An unknown key that itself contains "%s" is treated as a template
        // too.
        if (ErrorMessageHasArgument(text)) {
            SearchAndReplace(text, kPlaceholder, info);
        } else {
            // Keeps the info visible for templates without a place for it: TCPConnectionRefused
            // with info "port 80" gives "TCP connection refused. Info: port 80". An unknown key
            // "Foo" with info "bar" gives "Foo. Info: bar".
            text += ". Info: ";
            text += info;
        }
        return text;
    }
    // Must run before the plain placeholder is replaced: ConfigError without info becomes "Config
    // error", whereas the other order would leave "Config error: (null)".
    SearchAndReplace(text, Detail::OptionalArg, std::string());
    // Reached by templates whose placeholder is not directly behind a colon and a space:
    // InvalidPortNumber gives "Invalid port number (null)", and ProtocolInUse gives "Not allowed:
    // Protocol (null) is in use". A template without a placeholder passes both steps unchanged.
    SearchAndReplace(text, kPlaceholder, "(null)");
    return text;
}

// Also true for templates ending in ": %s", since the optional form contains the placeholder.
// Passing a key instead of its template would normally give false.
bool ErrorMessageHasArgument(const std::string& text) { return text.find(kPlaceholder) != std::string::npos; }

}  // namespace API
