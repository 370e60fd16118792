#include "session/PhysicalInterfaceType.h"

#include <cstddef>

#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"
#include "core/TextUtilities.h"

namespace API {
namespace {

template <class E, std::size_t N> struct Table {
    const char* texts[N];

    std::string text(E value) const {
        const int index = static_cast<int>(value);
        if (index < 0 || static_cast<std::size_t>(index) >= N) throw InvalidEnumerator(value);
        return texts[index];
    }
    E parse(const std::string& text, const char* prefix) const {
        const std::string lowered = StringToLower(text);
        for (std::size_t i = 0; i < N; ++i)
            if (StringToLower(texts[i]) == lowered) return static_cast<E>(i);
        throw PrivateExceptions::ParseEnumException(prefix + text);
    }
};

const Table<PhysicalInterfaceType, 3> sPhysicalInterfaceTypes = {{"trunk", "nontrunk", "usb"}};
const Table<LinkStatus, 4> sLinkStatuses = {{"Offline", "Online", "Unplugged", "Unknown"}};
const Table<LinkType, 2> sLinkTypes = {{"Ethernet", "USB"}};

}  // namespace

std::string ConvertPhysicalInterfaceTypeToString(PhysicalInterfaceType type) {
    return sPhysicalInterfaceTypes.text(type);
}
std::string ConvertLinkStatusToString(LinkStatus status) { return sLinkStatuses.text(status); }
std::string ConvertLinkTypeToString(LinkType type) { return sLinkTypes.text(type); }

PhysicalInterfaceType ParsePhysicalInterfaceType(const std::string& text) {
    return sPhysicalInterfaceTypes.parse(text, "PhysicalInterfaceType: ");
}
LinkStatus ParseLinkStatus(std::string text) { return sLinkStatuses.parse(text, "LinkStatus: "); }
LinkType ParseLinkType(std::string text) { return sLinkTypes.parse(text, "LinkType: "); }

std::ostream& operator<<(std::ostream& out, LinkType type) { return out << ConvertLinkTypeToString(type); }

}  // namespace API
