#include "port/Layer2Configuration.h"

#include "port/ZephrodynePort.h"

namespace API {

Layer2Configuration::Layer2Configuration(ZephrodynePort* port, const std::string& name)
    : AbstractObject(port, name), port_(port) {}

Layer2Configuration::~Layer2Configuration() = default;

void Layer2Configuration::Initialize() { AbstractObject::Initialize(); }

void Layer2Configuration::Finalize() { AbstractObject::Finalize(); }

ZephrodynePort* Layer2Configuration::PortGet() { return port_; }

}  // namespace API
