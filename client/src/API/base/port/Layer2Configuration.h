#pragma once
// The base of a port's single layer-2 configuration (the Ethernet identity of the port).

#include <string>

#include "port/PortLayer.h"

namespace API {

class Layer2Configuration : public PortLayer {
public:
    // A child of `port` named `name`; sends nothing.
    Layer2Configuration(ZephrodynePort* port, const std::string& name);
    ~Layer2Configuration() override;

    // The layer-2 address of the port.
    virtual void AddressSet(const std::string& address) = 0;
    virtual std::string AddressGet() const = 0;
};

}  // namespace API
