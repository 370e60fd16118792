#pragma once
// The base of a port's single layer-3 configuration (IPv4 or IPv6); the port tells the two kinds
// apart by their dynamic type.

#include <string>

#include "port/PortLayer.h"

namespace API {

class Layer3Configuration : public PortLayer {
public:
    // A child of `port` named `name`; sends nothing.
    Layer3Configuration(ZephrodynePort& port, const std::string& name);
    ~Layer3Configuration() override;

    // Whether `address` is a valid IPv4 or IPv6 address (no prefix length); never raises.
    static bool IsValidLayer3Address(const std::string& address);
};

}  // namespace API
