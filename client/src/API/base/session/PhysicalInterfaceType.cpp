#include "session/PhysicalInterfaceType.h"

#include "core/EnumText.h"

namespace API {
namespace {

const auto sPhysicalInterfaceTypes = MakeEnumTextTable<PhysicalInterfaceType>(
    {{PhysicalInterfaceType::Trunk, "trunk"},
     {PhysicalInterfaceType::NonTrunk, "nontrunk"},
     {PhysicalInterfaceType::NonTrunkUSB, "usb"}},
    EnumTextMatch::IgnoreCase, "PhysicalInterfaceType: ");
const auto sLinkStatuses = MakeEnumTextTable<LinkStatus>({{LinkStatus::Offline, "Offline"},
                                                          {LinkStatus::Online, "Online"},
                                                          {LinkStatus::Unplugged, "Unplugged"},
                                                          {LinkStatus::Unknown, "Unknown"}},
                                                         EnumTextMatch::IgnoreCase, "LinkStatus: ");
const auto sLinkTypes = MakeEnumTextTable<LinkType>({{LinkType::Ethernet, "Ethernet"}, {LinkType::USB, "USB"}},
                                                    EnumTextMatch::IgnoreCase, "LinkType: ");

}  // namespace

std::string ConvertPhysicalInterfaceTypeToString(PhysicalInterfaceType type) {
    return sPhysicalInterfaceTypes.Text(type);
}
std::string ConvertLinkStatusToString(LinkStatus status) { return sLinkStatuses.Text(status); }
std::string ConvertLinkTypeToString(LinkType type) { return sLinkTypes.Text(type); }

PhysicalInterfaceType ParsePhysicalInterfaceType(const std::string& text) { return sPhysicalInterfaceTypes.Parse(text); }
LinkStatus ParseLinkStatus(std::string text) { return sLinkStatuses.Parse(text); }
LinkType ParseLinkType(std::string text) { return sLinkTypes.Parse(text); }

std::ostream& operator<<(std::ostream& out, LinkType type) { return sLinkTypes.Write(out, type); }

}  // namespace API
