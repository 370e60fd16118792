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
