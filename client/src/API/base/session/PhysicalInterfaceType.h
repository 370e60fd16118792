#pragma once
// The kinds of a traffic server's physical interfaces and of their links, with their texts.
// Parsers ignore case and need the whole text; they raise PrivateExceptions::ParseEnumException
// "<enumeration>: <input>". Converters raise InvalidEnumException for a value outside the table.

#include <ostream>
#include <string>

namespace API {

// "trunk": a switch whose member ports are used one by one; "nontrunk": a plain Ethernet
// interface; "usb": a USB network adapter.
enum class PhysicalInterfaceType : int { Trunk = 0, NonTrunk = 1, NonTrunkUSB = 2 };

// "Offline", "Online", "Unplugged", "Unknown".
enum class LinkStatus : int { Offline = 0, Online = 1, Unplugged = 2, Unknown = 3 };

// "Ethernet", "USB".
enum class LinkType : int { Ethernet = 0, USB = 1 };

std::string ConvertPhysicalInterfaceTypeToString(PhysicalInterfaceType type);
std::string ConvertLinkStatusToString(LinkStatus status);
std::string ConvertLinkTypeToString(LinkType type);

PhysicalInterfaceType ParsePhysicalInterfaceType(const std::string& text);
LinkStatus ParseLinkStatus(std::string text);
LinkType ParseLinkType(std::string text);

std::ostream& operator<<(std::ostream& out, LinkType type);

}  // namespace API
