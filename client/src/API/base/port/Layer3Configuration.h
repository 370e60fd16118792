#pragma once
// The base of a port's single layer-3 configuration (IPv4 or IPv6). It holds the port it belongs
// to, which is also its parent in the object tree; the port owns it and tells the two kinds apart
// by their dynamic type.

#include <string>

#include "core/AbstractObject.h"

namespace API {

class ZephrodynePort;

class Layer3Configuration : public AbstractObject {
public:
    // A child of `port` named `name`; sends nothing.
    Layer3Configuration(ZephrodynePort& port, const std::string& name);
    ~Layer3Configuration() override;

    void Initialize() override;
    void Finalize() override;

    ZephrodynePort* PortGet();
    const ZephrodynePort* PortGet() const;

    // Whether `address` is a valid IPv4 or IPv6 address (no prefix length); never raises.
    static bool IsValidLayer3Address(const std::string& address);

private:
    ZephrodynePort* port_;
};

}  // namespace API
