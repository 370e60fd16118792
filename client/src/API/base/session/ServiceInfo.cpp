/*
 * Describes a server by texts fetched on first use and by connection details fixed at
 * construction. The getters for type, series, version, machine id and service id go through
 * Cached, which calls the concrete class's fetch function only while the matching member is unset.
 * The connection getters return stored values and send nothing.
 */
#include "session/ServiceInfo.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>
#include <utility>

namespace API {
namespace {

// Whether the optional is set marks a text as fetched, not its content, so an empty answer is kept
// too. The caches are filled from const getters without a lock.
template <class Fetch> std::string Cached(std::optional<std::string>& cache, Fetch fetch) {
    if (!cache) cache = fetch();
    return *cache;
}

}  // namespace

// The address is resolved from host_, because the parameter has been moved from by then. This
// relies on host_ being declared before ipAddress_ in the class, as members are initialised in
// declaration order.
ServiceInfo::ServiceInfo(AbstractObject& parent, const std::string& name, Quorvane::RPC::Client& client,
                         std::string host, int port)
    : AbstractObject(parent, name),
      client_(client),
      host_(std::move(host)),
      port_(port),
      ipAddress_(ResolveHostname(host_)) {}

ServiceInfo::~ServiceInfo() = default;

void ServiceInfo::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Type", &ServiceInfo::TypeGet);
    RegisterAttribute("Series", &ServiceInfo::SeriesGet);
    RegisterAttribute("Version", &ServiceInfo::VersionGet);
    RegisterAttribute("MachineID", &ServiceInfo::MachineIDGet);
    RegisterAttribute("ServiceID", &ServiceInfo::ServiceIDGet);
    // Not cached here: each read of this attribute calls the concrete class.
    RegisterAttribute("Management.IPAddress", &ServiceInfo::ManagementIPAddressGet);
    RegisterAttribute("Connection.Host", &ServiceInfo::ConnectionHostGet);
    RegisterAttribute("Connection.IPAddress", &ServiceInfo::ConnectionIPAddressGet);
    RegisterAttribute("Connection.PortNumber", &ServiceInfo::ConnectionPortNumberGet);
}

void ServiceInfo::Finalize() { AbstractObject::Finalize(); }

std::string ServiceInfo::TypeGet() const { return Cached(type_, [this] { return fetchType(); }); }
std::string ServiceInfo::SeriesGet() const { return Cached(series_, [this] { return fetchSeries(); }); }
std::string ServiceInfo::VersionGet() const { return Cached(version_, [this] { return fetchVersion(); }); }
std::string ServiceInfo::MachineIDGet() const { return Cached(machineId_, [this] { return fetchMachineId(); }); }
// Where fetchServiceId builds the id from the type, it calls TypeGet, so this call can fill type_
// as well.
std::string ServiceInfo::ServiceIDGet() const { return Cached(serviceId_, [this] { return fetchServiceId(); }); }

const std::string& ServiceInfo::ConnectionHostGet() const { return host_; }
const std::string& ServiceInfo::ConnectionIPAddressGet() const { return ipAddress_; }
int ServiceInfo::ConnectionPortNumberGet() const { return port_; }

Quorvane::RPC::Client& ServiceInfo::getClient() { return client_; }
const Quorvane::RPC::Client& ServiceInfo::getClient() const { return client_; }

std::string ServiceInfo::ResolveHostname(const std::string& host) {
    // Zeroed first, since getaddrinfo requires the hint fields that are not set to be zero or
    // null.
    addrinfo hints{};
    // Limits the answer to IPv4, so a host with only IPv6 addresses ends in the fallback and keeps
    // its text.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return host;
    // Owns the list from here on, so each later return frees it; on the failure path above there
    // is nothing to free.
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owner(found, &::freeaddrinfo);
    if (found->ai_family != AF_INET || found->ai_addr == nullptr) return host;
    // Sixteen characters: four groups of up to three digits, three dots and the terminator.
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) == nullptr) return host;
    return text;
}

}  // namespace API
