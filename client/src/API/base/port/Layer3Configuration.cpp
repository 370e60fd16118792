#include "port/Layer3Configuration.h"

#include "Quorvane/IPv4Address.h"
#include "Quorvane/IPv6Address.h"
#include "port/ZephrodynePort.h"

namespace API {

Layer3Configuration::Layer3Configuration(ZephrodynePort& port, const std::string& name)
    : AbstractObject(port, name), port_(&port) {}

Layer3Configuration::~Layer3Configuration() = default;

void Layer3Configuration::Initialize() { AbstractObject::Initialize(); }

void Layer3Configuration::Finalize() { AbstractObject::Finalize(); }

ZephrodynePort* Layer3Configuration::PortGet() { return port_; }

const ZephrodynePort* Layer3Configuration::PortGet() const { return port_; }

bool Layer3Configuration::IsValidLayer3Address(const std::string& address) {
    return Quorvane::IPv4Address::IsValidAddress(address) || Quorvane::IPv6Address::IsValidAddress(address);
}

}  // namespace API
