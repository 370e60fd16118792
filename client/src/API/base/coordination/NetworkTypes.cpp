/*
 * Translates the agents' numeric codes into enum values, and enum values into texts, through
 * constant tables. The interface type and band tables are searched row by row, while the link
 * state table is indexed directly, so the order of its rows must follow the enum's values. Input
 * that matches no row falls through to an Unknown value or a fallback text instead of raising an
 * error.
 */
#include "coordination/NetworkTypes.h"

#include <iterator>

namespace API {
namespace {

struct TypeRow {
    NetworkInterfaceType type;
    long long wire;
    const char* text;
};
constexpr TypeRow sTypes[] = {
    {NetworkInterfaceType::Unknown, -1, "Unknown"},
    {NetworkInterfaceType::Loopback, 100, "Loopback"},
    {NetworkInterfaceType::Ethernet, 200, "Ethernet"},
    {NetworkInterfaceType::WiFi, 300, "WiFi"},
};

struct BandRow {
    WiFiBand band;
    long long megahertz;
    const char* text;
};
// Unknown has no row here, so its text comes from the fallback of the output operator. Codes must
// match exactly: 2400 gives the 2.4 GHz band, 2412 gives Unknown.
constexpr BandRow sBands[] = {
    {WiFiBand::Band_2_4_GHz, 2400, "2.4 GHz"},
    {WiFiBand::Band_5_GHz, 5000, "5 GHz"},
    {WiFiBand::Band_6_GHz, 6000, "6 GHz"},
    {WiFiBand::Band_60_GHz, 60000, "60 GHz"},
};

struct StateRow {
    WiFiLinkState state;
    const char* text;
};
// Indexed by the state's value; the codes 0 to 3 are the values 1 to 4.
constexpr StateRow sStates[] = {
    {WiFiLinkState::Unknown, "Unknown"}, {WiFiLinkState::Invalid, "Invalid"},
    {WiFiLinkState::Unassociated, "Unassociated"}, {WiFiLinkState::Idle, "Idle"},
    {WiFiLinkState::Active, "Active"},
};

}  // namespace

std::string NetworkInterfaceTypeToString(NetworkInterfaceType type) {
    for (const TypeRow& row : sTypes)
        if (row.type == type) return row.text;
    return "unknown";
}

std::ostream& operator<<(std::ostream& out, NetworkInterfaceType type) { return out << NetworkInterfaceTypeToString(type); }

std::ostream& operator<<(std::ostream& out, WiFiBand band) {
    for (const BandRow& row : sBands)
        if (row.band == band) return out << row.text;
    return out << "Unknown";
}

std::ostream& operator<<(std::ostream& out, WiFiLinkState state) {
    const int value = static_cast<int>(state);
    // The range is tested before the table is read, so a value cast from outside the enum, such as
    // 5, prints the fallback text.
    return out << (value >= 0 && value < static_cast<int>(std::size(sStates)) ? sStates[value].text : "Unknown");
}

namespace Detail {

NetworkInterfaceType InterfaceTypeFromWire(long long code) {
    // The positive test skips the -1 of the Unknown row, which is no reported code; a reported -1
    // still ends up as Unknown below.
    for (const TypeRow& row : sTypes)
        if (row.wire == code && row.wire > 0) return row.type;
    return NetworkInterfaceType::Unknown;
}

WiFiBand WiFiBandFromCode(long long megahertz) {
    for (const BandRow& row : sBands)
        if (row.megahertz == megahertz) return row.band;
    return WiFiBand::Unknown;
}

WiFiLinkState WiFiLinkStateFromCode(long long code) {
    // Taken as an unsigned number, so that negative codes fall outside too.
    const auto unsignedCode = static_cast<unsigned long long>(code);
    // Code 3 reads index 4, Active. Code 4 fails the test, and -1 turns into a huge unsigned
    // number and fails too, so the index stays within 1 to 4.
    return unsignedCode < 4 ? sStates[unsignedCode + 1].state : WiFiLinkState::Unknown;
}

}  // namespace Detail
}  // namespace API
