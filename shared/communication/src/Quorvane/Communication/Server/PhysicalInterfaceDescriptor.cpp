/*
 * Converts a physical interface description to and from a positional list. Writing and reading
 * each spell out the field order, so a change to one must be made in the other.
 */
#include "Quorvane/Communication/Server/PhysicalInterfaceDescriptor.h"

#include <tuple>
#include <utility>

namespace Quorvane {
namespace Communication {
namespace Server {

namespace {
using Fields = std::tuple<RPC::RemoteId, RPC::RemoteId, std::vector<RPC::RemoteId>, std::string, std::string,
                          std::string, std::string, std::string>;
}  // namespace

RPC::RecursiveAttribute Pack(const PhysicalInterfaceDescriptor& d) {
    return RPC::Detail::PackStruct(d.getServerId(), d.getPhysicalInterfaceId(), d.getInterfaceIds(),
                                   d.getInterfaceType(), d.getLinkStatus(), d.getMACAddress(), d.getVendorName(),
                                   d.getProductName());
}

void Unpack(const RPC::RecursiveAttribute& node, PhysicalInterfaceDescriptor& descriptor) {
    Fields fields;
    RPC::Unpack(node, fields);
    PhysicalInterfaceDescriptor result;
    // Positions 3 to 7 are all texts, so swapping two of these indexes would still compile and
    // would, for example, put the MAC address into the link status.
    result.setServerId(std::get<0>(fields));
    result.setPhysicalInterfaceId(std::get<1>(fields));
    result.setInterfaceIds(std::get<2>(fields));
    result.setInterfaceType(std::get<3>(fields));
    result.setLinkStatus(std::get<4>(fields));
    result.setMACAddress(std::get<5>(fields));
    result.setVendorName(std::get<6>(fields));
    result.setProductName(std::get<7>(fields));
    // Assigned last, so an exception while reading or copying the fields leaves the caller's
    // object untouched.
    descriptor = std::move(result);
}

}  // namespace Server
}  // namespace Communication
}  // namespace Quorvane
