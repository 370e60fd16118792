/*
 * Builds the DHCPv6 timer settings from the one list QUORVANE_DHCPV6_TIMERS, which is expanded
 * here once into attribute rows and once into setters and getters. A row added to the list thus
 * reaches both, provided the command area has the matching Set and Get commands.
 */
#include "access/DHCPv6Protocol.h"

#include "access/SettingAttributes.h"
#include "core/ChildObject.h"
#include "core/Exception.h"
#include "core/HeldReply.h"
#include "port/IPv6Configuration.h"
#include "Quorvane/Communication/Commands/DHCPv6.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::DHCPv6;

// For kind Solicit and setting MaxRetries the two strings join to "SolicitMaxRetries", read by
// SolicitMaxRetriesGet. The closing comma separates the expanded rows.
#define ZEPH_DHCPV6_TIMER_ATTRIBUTE(kind, setting, T) \
    {#kind #setting, SettingTextOf<DHCPv6Protocol, &DHCPv6Protocol::kind##setting##Get>},

const SettingAttribute<DHCPv6Protocol> Settings[] = {
    {"RetransmissionPolicy", SettingTextOf<DHCPv6Protocol, &DHCPv6Protocol::RetransmissionPolicyGet>},
    QUORVANE_DHCPV6_TIMERS(ZEPH_DHCPV6_TIMER_ATTRIBUTE)
};

#undef ZEPH_DHCPV6_TIMER_ATTRIBUTE

}  // namespace

DHCPv6Protocol::DHCPv6Protocol(IPv6Configuration& configuration, const Quorvane::RPC::RemoteId& id)
    : DHCPProtocol(configuration, id) {}

DHCPv6Protocol::~DHCPv6Protocol() = default;

void DHCPv6Protocol::RegisterAttributes() {
    DHCPProtocol::RegisterAttributes();
    RegisterSettings(*this, Settings);
}

// The same row defines SolicitMaxRetriesSet and SolicitMaxRetriesGet, which send
// SetSolicitMaxRetries and GetSolicitMaxRetries.
#define ZEPH_DHCPV6_TIMER_ACCESSORS(kind, setting, T)                                                \
    void DHCPv6Protocol::kind##setting##Set(T value) { send<Commands::Set##kind##setting>(value); } \
    T DHCPv6Protocol::kind##setting##Get() const { return send<Commands::Get##kind##setting>(); }
QUORVANE_DHCPV6_TIMERS(ZEPH_DHCPV6_TIMER_ACCESSORS)
#undef ZEPH_DHCPV6_TIMER_ACCESSORS

DHCPv6SessionInfo* DHCPv6Protocol::DHCPv6SessionInfoGet() { return SessionInfoGet(); }

}  // namespace API
