#pragma once
// The network configuration of one endpoint agent: its interfaces, the SSID and BSSID of its
// first connected Wi-Fi interface, and its addresses gathered over all interfaces. It has no
// server object: it queries the agent through the agent's connection and remote id, when it is
// built (with the agent's device information) and on every refresh.
//
// A query uses the newest report the server lists: the extended one, else the plain one, else
// the agent's IPv4 address alone (one interface with an empty name). Interfaces are matched by
// exact name, updated in place and never removed. A reply is checked whole before anything
// changes: an incomplete interface record raises std::out_of_range "map::at:  key not found"
// and leaves the interfaces, SSID and BSSID as they were.

#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"

namespace API {

class Ambrovant;
class DeviceInfo;
class NetworkInterface;

class NetworkInfo : public AbstractObject, public proxy::Proxiable<NetworkInfo> {
public:
    // Object name "NetworkInfo" below `parent`; queries the agent before it returns (raising
    // what the query raises). Only the agent's connection and remote id are used.
    NetworkInfo(Ambrovant& endpoint, DeviceInfo& parent);
    ~NetworkInfo() override;

    // "SSID" and "BSSID".
    void RegisterAttributes() override;
    // Releases the interfaces, the last first.
    void Finalize() override;
    // Queries the agent again.
    void RefreshImpl() override;

    // The interfaces in order of first appearance; owned by this object.
    std::vector<NetworkInterface*> InterfaceGet() const;
    // Asks the agent on every call; the interfaces stay as they are.
    std::string IPv4Get() const;
    // The addresses of every interface, interface by interface.
    std::vector<std::string> IPv6GlobalGet() const;
    std::vector<std::string> IPv6LinkLocalGet() const;
    // Of the last report that named them.
    std::string SSIDGet() const;
    std::string BSSIDGet() const;

private:
    class Impl;
    PrivateState<NetworkInfo, Impl> impl_;
};

}  // namespace API
