/*
 * Hands parent and name on to AbstractObject and adds no state of its own.
 */
#include "access/PPPNetworkControlProtocol.h"

namespace API {

PPPNetworkControlProtocol::PPPNetworkControlProtocol(AbstractObject& ppp, const std::string& name)
    : AbstractObject(ppp, name) {}

PPPNetworkControlProtocol::~PPPNetworkControlProtocol() = default;

}  // namespace API
