// The physical interfaces of a traffic server, and the texts of their kinds and link states.
// Physical interfaces belong to their server: scripts read them and walk to their interfaces.

%{
#include "session/PhysicalInterface.h"
#include "session/PhysicalInterfaceType.h"
%}

namespace API {

// Declared scoped for the binding, so that their constants carry the enumeration's name.
enum class LinkStatus : int { Offline = 0, Online = 1, Unplugged = 2, Unknown = 3 };
enum class LinkType : int { Ethernet = 0, USB = 1 };
enum class PhysicalInterfaceType : int { Trunk = 0, NonTrunk = 1, NonTrunkUSB = 2 };

std::string ConvertLinkStatusToString(LinkStatus status);
LinkStatus ParseLinkStatus(std::string text);
std::string ConvertLinkTypeToString(LinkType type);
LinkType ParseLinkType(std::string text);
std::string ConvertPhysicalInterfaceTypeToString(PhysicalInterfaceType type);
PhysicalInterfaceType ParsePhysicalInterfaceType(const std::string& text);

class ZephrodyneInterface;

%feature("docstring") PhysicalInterface "A physical network interface of a traffic server."
%feature("docstring") PhysicalInterface::IdGet "The interface's number on its server (0, 1, ...).\n\n:rtype: int"
%feature("docstring") PhysicalInterface::TypeGet "The kind of interface: one of the ``PhysicalInterfaceType_`` constants.\n\n:rtype: int"
%feature("docstring") PhysicalInterface::MacAddressGet "The MAC address as the server reports it.\n\n:rtype: str"
%feature("docstring") PhysicalInterface::ZephrodyneInterfaceGet "The usable interfaces built on this physical interface.\n\n:rtype: ZephrodyneInterfaceList"
%feature("docstring") PhysicalInterface::ZephrodyneInterfaceCountGet "The number of usable interfaces.\n\n:rtype: int"
%feature("docstring") PhysicalInterface::LinkStatusGet "The link state: one of the ``LinkStatus_`` constants.\n\n:rtype: int"
%feature("docstring") PhysicalInterface::LinkTypeGet "The link kind: one of the ``LinkType_`` constants.\n\n:rtype: int"
%feature("docstring") PhysicalInterface::VendorNameGet "The vendor of the network adapter.\n\n:rtype: str"
%feature("docstring") PhysicalInterface::ProductNameGet "The product name of the network adapter.\n\n:rtype: str"

class PhysicalInterface : public AbstractObject {
public:
    int IdGet() const;
    std::string NameGet() const;
    PhysicalInterfaceType TypeGet() const;
    const std::string& MacAddressGet() const;
    std::vector<API::ZephrodyneInterface*> ZephrodyneInterfaceGet();
    std::size_t ZephrodyneInterfaceCountGet() const;
    LinkStatus LinkStatusGet() const;
    LinkType LinkTypeGet() const;
    const std::string& VendorNameGet() const;
    const std::string& ProductNameGet() const;
};

}  // namespace API
