#pragma once
// The base of a port's single layer-2 configuration (the Ethernet identity of the port). It holds
// the port it belongs to, which is also its parent in the object tree; the port owns it.

#include <string>

#include "core/AbstractObject.h"

namespace API {

class ZephrodynePort;

class Layer2Configuration : public AbstractObject {
public:
    // A child of `port` named `name`; sends nothing.
    Layer2Configuration(ZephrodynePort* port, const std::string& name);
    ~Layer2Configuration() override;

    void Initialize() override;
    void Finalize() override;

    // The layer-2 address of the port.
    virtual void AddressSet(const std::string& address) = 0;
    virtual std::string AddressGet() const = 0;

    ZephrodynePort* PortGet();

private:
    ZephrodynePort* port_;
};

}  // namespace API
