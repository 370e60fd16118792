#pragma once
// The base of the objects between a port's layer 2 and layer 3 (VLAN tags, PPPoE clients).

#include <string>

#include "port/PortLayer.h"

namespace API {

class Layer25Configuration : public PortLayer {
public:
    // A child of `port` named `name`; sends nothing.
    Layer25Configuration(ZephrodynePort& port, const std::string& name);
    ~Layer25Configuration() override;
};

}  // namespace API
