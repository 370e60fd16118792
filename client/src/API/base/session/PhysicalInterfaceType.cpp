/*
 * Three constant tables pair enumeration values with their texts, and each converter, parser and
 * the stream operator is a single lookup in one of them. Both directions share a table, so they
 * cannot drift apart. A new enumerator needs a row in the table of its type, or converting it
 * raises.
 */
#include "session/PhysicalInterfaceType.h"

#include "core/EnumText.h"

namespace API {
namespace {

// The last argument starts the message of a failed parse: "bridge" raises "PhysicalInterfaceType:
// bridge".
const auto sPhysicalInterfaceTypes = MakeEnumTextTable<PhysicalInterfaceType>(
    {{PhysicalInterfaceType::Trunk, "trunk"},
     {PhysicalInterfaceType::NonTrunk, "nontrunk"},
     {PhysicalInterfaceType::NonTrunkUSB, "usb"}},
    EnumTextMatch::IgnoreCase, "PhysicalInterfaceType: ");
// "Unknown" is an ordinary row: that text parses to LinkStatus::Unknown, while an unlisted text
// raises instead of falling back to it.
const auto sLinkStatuses = MakeEnumTextTable<LinkStatus>({{LinkStatus::Offline, "Offline"},
                                                          {LinkStatus::Online, "Online"},
                                                          {LinkStatus::Unplugged, "Unplugged"},
                                                          {LinkStatus::Unknown, "Unknown"}},
                                                         EnumTextMatch::IgnoreCase, "LinkStatus: ");
const auto sLinkTypes = MakeEnumTextTable<LinkType>({{LinkType::Ethernet, "Ethernet"}, {LinkType::USB, "USB"}},
                                                    EnumTextMatch::IgnoreCase, "LinkType: ");

}  // namespace

std::string ConvertPhysicalInterfaceTypeToString(PhysicalInterfaceType type) {
    return sPhysicalInterfaceTypes.text(type);
}
std::string ConvertLinkStatusToString(LinkStatus status) { return sLinkStatuses.text(status); }
std::string ConvertLinkTypeToString(LinkType type) { return sLinkTypes.text(type); }

PhysicalInterfaceType ParsePhysicalInterfaceType(const std::string& text) { return sPhysicalInterfaceTypes.parse(text); }
LinkStatus ParseLinkStatus(std::string text) { return sLinkStatuses.parse(text); }
LinkType ParseLinkType(std::string text) { return sLinkTypes.parse(text); }

std::ostream& operator<<(std::ostream& out, LinkType type) { return sLinkTypes.write(out, type); }

}  // namespace API
