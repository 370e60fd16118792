/*
 * Passes a layer-2.5 object's port, taken by reference, to PortLayer as a pointer.
 */
#include "port/Layer2_5Configuration.h"

namespace API {

Layer25Configuration::Layer25Configuration(ZephrodynePort& port, const std::string& name) : PortLayer(&port, name) {}

Layer25Configuration::~Layer25Configuration() = default;

}  // namespace API
