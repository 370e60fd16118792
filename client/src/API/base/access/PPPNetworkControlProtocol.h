#pragma once
// The base of the network control protocols that PPP runs (IPv4CP, IPv6CP).

#include <string>

#include "core/AbstractObject.h"

namespace API {

class PPPNetworkControlProtocol : public AbstractObject {
public:
    PPPNetworkControlProtocol(AbstractObject& ppp, const std::string& name);
    ~PPPNetworkControlProtocol() override;

};

}  // namespace API
