/*
 * Passes the port and name of a layer-2 configuration to PortLayer.
 */
#include "port/Layer2Configuration.h"

namespace API {

Layer2Configuration::Layer2Configuration(ZephrodynePort* port, const std::string& name) : PortLayer(port, name) {}

Layer2Configuration::~Layer2Configuration() = default;

}  // namespace API
