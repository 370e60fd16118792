#pragma once
// The base of the objects between a port's layer 2 and layer 3 (VLAN tags, PPPoE clients). It
// holds the port it belongs to, which is also its parent in the object tree; the port owns it.

#include <string>

#include "core/AbstractObject.h"

namespace API {

class ZephrodynePort;

class Layer25Configuration : public AbstractObject {
public:
    // A child of `port` named `name`; sends nothing.
    Layer25Configuration(ZephrodynePort& port, const std::string& name);
    ~Layer25Configuration() override;

    void Initialize() override;
    void Finalize() override;

    ZephrodynePort* PortGet();
    const ZephrodynePort* PortGet() const;

private:
    ZephrodynePort* port_;
};

}  // namespace API
