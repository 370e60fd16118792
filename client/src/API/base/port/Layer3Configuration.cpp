/*
 * Passes a layer-3 configuration's port to PortLayer and tests address texts for both IP versions.
 */
#include "port/Layer3Configuration.h"

#include "Quorvane/IPv4Address.h"
#include "Quorvane/IPv6Address.h"

namespace API {

Layer3Configuration::Layer3Configuration(ZephrodynePort& port, const std::string& name) : PortLayer(&port, name) {}

Layer3Configuration::~Layer3Configuration() = default;

bool Layer3Configuration::IsValidLayer3Address(const std::string& address) {
    // The IPv6 test runs only if the IPv4 one fails.
    return Quorvane::IPv4Address::IsValidAddress(address) || Quorvane::IPv6Address::IsValidAddress(address);
}

}  // namespace API
