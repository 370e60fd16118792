/*
 * Keeps the port under its own type besides passing it to AbstractObject as parent, so PortGet
 * needs no cast.
 */
#include "port/PortLayer.h"

#include "port/ZephrodynePort.h"

namespace API {

PortLayer::PortLayer(ZephrodynePort* port, const std::string& name) : AbstractObject(port, name), port_(port) {}

PortLayer::~PortLayer() = default;

void PortLayer::Finalize() { AbstractObject::Finalize(); }

ZephrodynePort* PortLayer::PortGet() { return port_; }

const ZephrodynePort* PortLayer::PortGet() const { return port_; }

}  // namespace API
