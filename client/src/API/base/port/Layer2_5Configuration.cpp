#include "port/Layer2_5Configuration.h"

#include "port/ZephrodynePort.h"

namespace API {

Layer25Configuration::Layer25Configuration(ZephrodynePort& port, const std::string& name)
    : AbstractObject(port, name), port_(&port) {}

Layer25Configuration::~Layer25Configuration() = default;

void Layer25Configuration::Initialize() { AbstractObject::Initialize(); }

void Layer25Configuration::Finalize() { AbstractObject::Finalize(); }

ZephrodynePort* Layer25Configuration::PortGet() { return port_; }

const ZephrodynePort* Layer25Configuration::PortGet() const { return port_; }

}  // namespace API
