#pragma once
// How a traffic server describes one of its physical interfaces. The texts are kept exactly as
// the server sends them.

#include <string>
#include <vector>

#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace Server {

class PhysicalInterfaceDescriptor {
public:
    const RPC::RemoteId& getServerId() const { return serverId_; }
    void setServerId(const RPC::RemoteId& value) { serverId_ = value; }

    const RPC::RemoteId& getPhysicalInterfaceId() const { return physicalInterfaceId_; }
    void setPhysicalInterfaceId(const RPC::RemoteId& value) { physicalInterfaceId_ = value; }

    const std::vector<RPC::RemoteId>& getInterfaceIds() const { return interfaceIds_; }
    void setInterfaceIds(const std::vector<RPC::RemoteId>& value) { interfaceIds_ = value; }

    const std::string& getInterfaceType() const { return interfaceType_; }
    void setInterfaceType(const std::string& value) { interfaceType_ = value; }

    const std::string& getLinkStatus() const { return linkStatus_; }
    void setLinkStatus(const std::string& value) { linkStatus_ = value; }

    const std::string& getMACAddress() const { return macAddress_; }
    void setMACAddress(const std::string& value) { macAddress_ = value; }

    const std::string& getVendorName() const { return vendorName_; }
    void setVendorName(const std::string& value) { vendorName_ = value; }

    const std::string& getProductName() const { return productName_; }
    void setProductName(const std::string& value) { productName_ = value; }

private:
    RPC::RemoteId serverId_;
    RPC::RemoteId physicalInterfaceId_;
    std::vector<RPC::RemoteId> interfaceIds_;
    std::string interfaceType_;
    std::string linkStatus_;
    std::string macAddress_;
    std::string vendorName_;
    std::string productName_;
};

// A LIST of the eight fields in the order above.
RPC::RecursiveAttribute Pack(const PhysicalInterfaceDescriptor& descriptor);
// Strict: all eight fields must be present (std::out_of_range otherwise); further nodes are
// ignored. `descriptor` changes only on success.
void Unpack(const RPC::RecursiveAttribute& node, PhysicalInterfaceDescriptor& descriptor);

}  // namespace Server
}  // namespace Communication

namespace RPC {

template <> struct Codec<Communication::Server::PhysicalInterfaceDescriptor> {
    static RecursiveAttribute pack(const Communication::Server::PhysicalInterfaceDescriptor& d) {
        return Communication::Server::Pack(d);
    }
    static void unpack(const RecursiveAttribute& node, Communication::Server::PhysicalInterfaceDescriptor& d) {
        Communication::Server::Unpack(node, d);
    }
};

}  // namespace RPC
}  // namespace Quorvane
